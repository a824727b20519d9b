#!/usr/bin/python3
"""Runs the browser tests of the web pages in headless Chromium.

Against the program:        run_web_tests.py --host build/tests/web/velmora_web_host [names...]
                            starts the test host (the real flow, engine and server on a temporary
                            home folder, with its state hook), runs the tests and stops it.
Against a running server:   BASE_URL=http://127.0.0.1:8765 ACCESS_CODE=123456 \
                            [STATE_HOOK_URL=...] run_web_tests.py [unittest names...]
Without --host or BASE_URL it starts the mock server of this folder on a free loopback port and
runs the tests against it. Screenshots go to ARTIFACTS_DIR (default ./web-artifacts).
Exit status: 0 passed, 1 failed, 77 skipped because the browser or its driver is not installed.
"""
import json
import os
import pathlib
import subprocess
import sys
import tempfile
import time
import unittest

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import harness  # noqa: E402

SKIPPED = 77


def start_mock():
    process = subprocess.Popen([sys.executable, str(HERE / "mock_server.py"), "--port", "0", "--code", "246810"],
                               stdout=subprocess.PIPE, text=True)
    line = process.stdout.readline().strip()
    if not line.startswith("PORT "):
        process.kill()
        raise RuntimeError("the mock server did not start: %r" % line)
    return process, "http://127.0.0.1:" + line.split()[1], "246810"


def start_host(program):
    """Starts the test host and reads its JSON line: the base URL, the code and the hook."""
    process = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    line = process.stdout.readline().strip()
    try:
        details = json.loads(line)
        return process, details["baseUrl"], details["accessCode"], details["stateHookUrl"]
    except (ValueError, KeyError):
        stop_host(process)
        raise RuntimeError("the test host did not start: %r" % line)


def stop_host(process):
    """Closing its input ends the host; it is killed if it does not go within a few seconds."""
    try:
        process.stdin.close()
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def main():
    arguments = sys.argv[1:]
    host_program = None
    if arguments[:1] == ["--host"]:
        host_program, arguments = arguments[1], arguments[2:]

    missing = harness.tools_missing()
    if missing:
        print("web tests skipped, missing: " + missing)
        return SKIPPED

    # Chromium writes caches and settings under HOME; keep them out of the user's folders.
    scratch = tempfile.TemporaryDirectory(prefix="velmora-web-tests-")
    for name, sub in (("HOME", ""), ("XDG_CONFIG_HOME", ".config"), ("XDG_CACHE_HOME", ".cache"),
                      ("XDG_DATA_HOME", ".local/share")):
        path = os.path.join(scratch.name, sub)
        os.makedirs(path, exist_ok=True)
        os.environ[name] = path
    os.environ.setdefault("ARTIFACTS_DIR", str(pathlib.Path.cwd() / "web-artifacts"))

    mock = host = None
    if host_program:
        host, os.environ["BASE_URL"], os.environ["ACCESS_CODE"], os.environ["STATE_HOOK_URL"] = \
            start_host(host_program)
        # Scenarios that relaunch the program start hosts of their own.
        os.environ["WEB_HOST_PROGRAM"] = str(pathlib.Path(host_program).resolve())
    elif not os.environ.get("BASE_URL"):
        mock, os.environ["BASE_URL"], os.environ["ACCESS_CODE"] = start_mock()
    started = time.monotonic()
    try:
        loader = unittest.TestLoader()
        names = arguments
        suite = loader.loadTestsFromNames(names) if names else loader.discover(str(HERE), pattern="test_*.py")
        result = unittest.TextTestRunner(verbosity=2).run(suite)
        failed = len(result.failures) + len(result.errors)
        print("%d passed, %d failed, %d skipped" % (result.testsRun - failed - len(result.skipped), failed,
                                                    len(result.skipped)))
        print("against %s in %.0f s; screenshots in %s" % (
            "the test host" if host else "the mock" if mock else os.environ["BASE_URL"],
            time.monotonic() - started, os.environ["ARTIFACTS_DIR"]))
        return 0 if result.wasSuccessful() else 1
    finally:
        if mock:
            mock.terminate()
            mock.wait(timeout=5)
        if host:
            stop_host(host)
        scratch.cleanup()


if __name__ == "__main__":
    sys.exit(main())
