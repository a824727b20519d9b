#pragma once

class QThreadPool;

// A pool of one worker thread, owned by the application: the work handed to it runs one piece at
// a time, in the order it was handed over, and costs at most one core.
QThreadPool *makeSerialPool();

// Lowers the calling worker thread's priority below the GUI thread's, once per thread: decoding
// a picture or reading a large file is a whole core's work for a while, and on a computer of two
// cores two such threads would otherwise take the GUI thread's turn (and the server's, which
// shares it) as often as their own. They still run whenever the GUI thread has nothing to do.
// Call it at the start of such work on a pool thread; never on the GUI thread.
void lowerWorkerPriority();
