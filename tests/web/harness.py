"""Browser test harness for the web pages: the server under test, headless Chromium and helpers.

The server under test is named by environment variables, so the same scenarios run against the
mock of this folder and against the program's real server:
  BASE_URL         e.g. http://127.0.0.1:8765 (no trailing slash)
  ACCESS_CODE      the six-digit code of the remote pages
  STATE_HOOK_URL   optional: a URL that takes a POST of a JSON object and puts those values into the
                   program's state. Keys are those of "/state" and "/remoteState" with the values
                   those documents would then show, plus "matchState" (the current match's engine
                   state: "notStarted", "inProgress", "betweenSets" or "finished"), "__reset": true
                   (start over from a fresh program with a quick match chosen) and "__code" (a new
                   access code, as a relaunch makes; the test host draws one, and goes back to the
                   launch code when the value is that code), "__codeClockMs" (moves the access
                   codes' clock on by that many milliseconds, so a lockout ends at once; only the
                   test host has it). "encounterMatches" gives the played
                   matches in order; the documents list every match of the encounter order, the
                   later ones without a result. A state must be one the program can be in: the
                   test host (velmora_web_host) refuses, with 400 and the reason, values its real
                   documents do not then show. Answers 200. The mock has one at /__mock/state,
                   used by default against the mock; scenarios that need a hook are skipped
                   without one.
  ARTIFACTS_DIR    where screenshots go (default: ./web-artifacts)
  CHROMIUM, CHROMEDRIVER   the browser and its driver (default /usr/bin/chromium, /usr/bin/chromedriver)
"""
import json
import os
import pathlib
import shutil
import tempfile
import time
import unittest
import urllib.error
import urllib.parse
import urllib.request

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
except ImportError:  # reported by the runner
    webdriver = None
    By = None

CHROMIUM = os.environ.get("CHROMIUM", "/usr/bin/chromium")
CHROMEDRIVER = os.environ.get("CHROMEDRIVER", "/usr/bin/chromedriver")
WEB_ROOT = pathlib.Path(__file__).resolve().parents[2] / "resources" / "web"

OBS_SIZE = (1920, 1080)
PHONE_SIZE = (390, 844)

# A page script's test of whether a person sees a node: laid out with a size, and neither it nor
# any element around it hidden or faded out. Scenarios put it in front of their own scripts.
SHOWN_JS = """const shown = (node) => {
  const r = node.getBoundingClientRect();
  if (r.width === 0 || r.height === 0) return false;
  for (let e = node; e && e.nodeType === 1; e = e.parentElement) {
    const s = getComputedStyle(e);
    if (s.display === 'none' || s.visibility === 'hidden' || Number(s.opacity) < 0.05) return false;
  }
  return true;
};
"""


def tools_missing():
    """What is missing to drive a browser, or an empty text."""
    missing = []
    if webdriver is None:
        missing.append("python3-selenium")
    if not os.access(CHROMIUM, os.X_OK):
        missing.append("chromium (" + CHROMIUM + ")")
    if not os.access(CHROMEDRIVER, os.X_OK):
        missing.append("chromium-driver (" + CHROMEDRIVER + ")")
    return ", ".join(missing)


class Target:
    """The server under test."""

    def __init__(self, base_url=None, code=None, hook_url=None):
        """The server the environment names, or the one given."""
        self.base_url = (os.environ.get("BASE_URL", "") if base_url is None else base_url).rstrip("/")
        if not self.base_url:
            raise RuntimeError("BASE_URL is not set")
        self.code = os.environ.get("ACCESS_CODE", "") if code is None else code
        self.is_mock = self._probe_mock()
        self.hook_url = (os.environ.get("STATE_HOOK_URL") if hook_url is None else hook_url) or (
            self.base_url + "/__mock/state" if self.is_mock else "")

    def _probe_mock(self):
        try:
            with urllib.request.urlopen(self.base_url + "/__mock/ping", timeout=3) as response:
                return response.read() == b"mock"
        except (urllib.error.URLError, OSError):
            return False

    def url(self, path, code=True, **query):
        pairs = []
        if code and self.code:
            pairs.append(("code", self.code))
        pairs.extend(query.items())
        text = "&".join(urllib.parse.quote(k, safe="") + "=" + urllib.parse.quote(str(v), safe="")
                        for k, v in pairs)
        return self.base_url + path + ("?" + text if text else "")

    def get(self, path, code=True, **query):
        """Status and body of a GET."""
        try:
            with urllib.request.urlopen(self.url(path, code, **query), timeout=5) as response:
                return response.status, response.read()
        except urllib.error.HTTPError as error:
            return error.code, error.read()

    def command(self, name, **params):
        status, body = self.get("/" + name, **params)
        if status != 200:
            raise AssertionError("command %s answered %d %r" % (name, status, body))

    def state(self):
        return json.loads(self.get("/state", code=False)[1].decode("utf-8"))

    def remote_state(self):
        return json.loads(self.get("/remoteState", code=False)[1].decode("utf-8"))

    def commands(self):
        """The commands the mock received; None against a real server."""
        if not self.is_mock:
            return None
        return json.loads(self.get("/__mock/commands", code=False)[1].decode("utf-8"))

    @property
    def has_hook(self):
        return bool(self.hook_url)

    def hook(self, values):
        if not self.hook_url:
            raise unittest.SkipTest("needs STATE_HOOK_URL to put the program in that state")
        request = urllib.request.Request(self.hook_url, data=json.dumps(values).encode("utf-8"),
                                         headers={"Content-Type": "application/json"}, method="POST")
        try:
            with urllib.request.urlopen(request, timeout=5) as response:
                response.read()
        except urllib.error.HTTPError as error:
            raise AssertionError("state hook answered %d: %s" % (
                error.code, error.read().decode("utf-8", "replace"))) from None

    def reset(self, **values):
        """A fresh program with the overlay output on, when a hook is there to do it."""
        if self.has_hook:
            values.setdefault("overlayEnabled", True)
            self.hook(dict(values, __reset=True))

    def start_quick_match(self, left, right):
        """Starts a quick match through the remote command, with the sides not exchanged."""
        if self.state().get("swapped"):
            self.command("changeViews")
            wait_until(lambda: not self.state().get("swapped"), message="the sides back in place")
        self.command("startQuickMatch", left=left, right=right)
        wait_until(lambda: (lambda s: s.get("playerLeft") == left and s.get("playerRight") == right
                            and s.get("scoreLeft") == 0 and s.get("scoreRight") == 0
                            and s.get("setsLeft") == 0 and s.get("setsRight") == 0)(self.state()),
                   message="the quick match between %r and %r" % (left, right))

    def score_points(self, left=0, right=0):
        """Scores points for the players "/state" holds on its left and right, one command each, and
        waits for the score. The commands name the sides as the panel shows them, which are the
        other way round while it shows the players exchanged (after a change of ends)."""
        before = self.state()
        swapped = before.get("swapped")
        for _ in range(left):
            self.command("addPointRight" if swapped else "addPointLeft")
        for _ in range(right):
            self.command("addPointLeft" if swapped else "addPointRight")
        expected = (before["scoreLeft"] + left, before["scoreRight"] + right)
        wait_until(lambda: (lambda s: (s["scoreLeft"], s["scoreRight"]) == expected)(self.state()),
                   message="the score %d-%d" % expected)

    @property
    def is_trusted_origin(self):
        """Pages from these origins are trusted by the real server as the computer itself, so a wrong
        code is not refused there."""
        return self.base_url in ("http://127.0.0.1:8765", "http://localhost:8765") and not self.is_mock


def wait_until(condition, timeout=6.0, interval=0.1, message="condition"):
    """Polls until condition() is truthy and returns its value; fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = condition()
            if value:
                return value
        except Exception as error:  # a page still loading may raise; try again
            last_error = error
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for %s%s" % (
                message, (" (last error: %s)" % last_error) if last_error else ""))
        time.sleep(interval)


class Browser:
    """One headless Chromium with a fixed viewport."""

    def __init__(self, width, height, mobile=False, scale=1):
        self.profile = tempfile.mkdtemp(prefix="velmora-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                         "--disable-background-networking", "--disable-component-update",
                         "--disable-sync", "--no-first-run", "--no-default-browser-check",
                         "--disable-extensions", "--hide-scrollbars", "--mute-audio",
                         "--force-color-profile=srgb", "--font-render-hinting=none",
                         "--user-data-dir=" + self.profile,
                         "--window-size=%d,%d" % (width, height)):
            options.add_argument(argument)
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        self.driver.set_page_load_timeout(20)
        self.emulate(width, height, scale, mobile)

    def emulate(self, width, height, scale=1, mobile=False):
        """The viewport in CSS pixels, the device's pixels per CSS pixel and, for a phone, touch."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                    {"enabled": mobile, "maxTouchPoints": 5 if mobile else 1})

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)

    def open(self, url):
        self.driver.get(url)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def find(self, selector):
        return self.driver.find_element(By.CSS_SELECTOR, selector)

    def finds(self, selector):
        return self.driver.find_elements(By.CSS_SELECTOR, selector)

    def text(self, selector):
        return self.js("const n = document.querySelector(arguments[0]); return n ? n.textContent : null;", selector)

    def has_class(self, selector, name):
        return bool(self.js("const n = document.querySelector(arguments[0]);"
                            "return !!n && n.classList.contains(arguments[1]);", selector, name))

    def visible(self, selector):
        """Present, laid out, not transparent and not hidden by an ancestor."""
        return bool(self.js("""
            const n = document.querySelector(arguments[0]);
            if (!n) return false;
            const r = n.getBoundingClientRect();
            if (r.width === 0 || r.height === 0) return false;
            for (let e = n; e && e.nodeType === 1; e = e.parentElement) {
              const s = getComputedStyle(e);
              if (s.display === 'none' || s.visibility === 'hidden' || Number(s.opacity) < 0.05) return false;
            }
            return true;""", selector))

    def click(self, selector):
        self.find(selector).click()

    def backdrop(self):
        """Puts a stand-in for the camera picture behind a transparent overlay page."""
        self.js("""document.documentElement.style.background =
            'radial-gradient(ellipse at 50% 30%, #3d6e8f 0%, #23435a 38%, #142633 70%, #0b151d 100%)';""")

    def screenshot(self, name):
        folder = pathlib.Path(os.environ.get("ARTIFACTS_DIR", "web-artifacts"))
        folder.mkdir(parents=True, exist_ok=True)
        path = folder / (name + ".png")
        self.driver.save_screenshot(str(path))
        return path


class WebTestCase(unittest.TestCase):
    """Gives each test class the target and opens browsers on demand, closed at the end."""

    target = None

    @classmethod
    def setUpClass(cls):
        missing = tools_missing()
        if missing:
            raise unittest.SkipTest("missing: " + missing)
        cls.target = Target()
        cls.browsers = []

    @classmethod
    def tearDownClass(cls):
        for browser in getattr(cls, "browsers", []):
            browser.close()

    def browser(self, size=OBS_SIZE, mobile=False, scale=1):
        browser = Browser(size[0], size[1], mobile=mobile, scale=scale)
        self.browsers.append(browser)
        self.addCleanup(self._close, browser)
        return browser

    def _close(self, browser):
        if browser in self.browsers:
            self.browsers.remove(browser)
            browser.close()

    def needs_hook(self):
        if not self.target.has_hook:
            self.skipTest("needs STATE_HOOK_URL to put the program in that state")

    def needs_mock(self):
        if not self.target.is_mock:
            self.skipTest("only the mock records commands and changes its code")
