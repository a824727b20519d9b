#!/usr/bin/python3
"""Runs the browser tests of the web pages in headless Chromium.

Against a running server:   BASE_URL=http://127.0.0.1:8765 ACCESS_CODE=123456 \
                            [STATE_HOOK_URL=...] run_web_tests.py [unittest names...]
Without BASE_URL it starts the mock server of this folder on a free loopback port and runs the
tests against it. Screenshots go to ARTIFACTS_DIR (default ./web-artifacts).
Exit status: 0 passed, 1 failed, 77 skipped because the browser or its driver is not installed.
"""
import os
import pathlib
import subprocess
import sys
import tempfile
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


def main():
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

    mock = None
    if not os.environ.get("BASE_URL"):
        mock, os.environ["BASE_URL"], os.environ["ACCESS_CODE"] = start_mock()
    try:
        loader = unittest.TestLoader()
        names = sys.argv[1:]
        suite = loader.loadTestsFromNames(names) if names else loader.discover(str(HERE), pattern="test_*.py")
        result = unittest.TextTestRunner(verbosity=2).run(suite)
        failed = len(result.failures) + len(result.errors)
        print("%d passed, %d failed, %d skipped" % (result.testsRun - failed - len(result.skipped), failed,
                                                    len(result.skipped)))
        print("screenshots in " + os.environ["ARTIFACTS_DIR"])
        return 0 if result.wasSuccessful() else 1
    finally:
        if mock:
            mock.terminate()
            mock.wait(timeout=5)
        scratch.cleanup()


if __name__ == "__main__":
    sys.exit(main())
