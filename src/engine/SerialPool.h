#pragma once

class QThreadPool;

// A pool of one worker thread, owned by the application: the work handed to it runs one piece at
// a time, in the order it was handed over, and costs at most one core.
QThreadPool *makeSerialPool();
