"""Phones left open across a relaunch of the program. The program draws a new access code at every
launch; the pages still open on the old one must not lock out the phone just scanned with the new
one, while ten wrong codes from a guesser still lock every remote out for 30 s.

Each row runs its own program (velmora_web_host) on a home folder and port of its own, relaunched on
both as the computer relaunches the program, so the rows run side by side: each waits half a minute
on the pages' own timers."""
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time
import traceback

from harness import Target, WebTestCase, wait_until
from test_remote import COUNT_CODED_REQUESTS, Guesser

PHONE = (390, 844)
LEFT = '.player[data-side="a"]'
REFUSAL = (403, "Codigo de acceso incorrecto")

# What a stale page says, and what a page says while the scoreboard refuses its current code.
STALE_WORDS = "El marcador se ha vuelto a abrir"
LOCKED_WORDS = "El marcador no acepta este mando"

# name, pages left open on the last launch's code, seconds between their users' taps (None: one
# tap each), wrong codes a guesser then sends, seconds after the first tap at which the phone
# scanned after the relaunch taps its "+1", whether that point counts. A page that asks again by
# itself after each refusal made the pages' wrong codes add up: two pages to ten by 24 s; one
# tapped every 3.5 s to nine by 30 s and ten at 31 s.
ROWS = [
    ("one-stale-page-tapped-once", 1, None, 0, 26, True),
    ("two-stale-pages-tapped-once-each", 2, None, 0, 26, True),
    ("one-stale-page-tapped-every-3.5-s", 1, 3.5, 0, 30, True),
    ("one-stale-page-tapped-every-3.5-s-new-phone-at-35-s", 1, 3.5, 0, 35, True),
    ("a-guesser-after-the-relaunch", 0, None, 10, 0, False),
]


class Program:
    """velmora_web_host on a home folder kept between its runs, and on the same port each run."""

    def __init__(self, executable, home):
        self.executable = executable
        self.home = home
        self.process = None
        self.port = 0
        self.target = None

    def start(self):
        self.process = subprocess.Popen([self.executable, "--home", self.home, "--port", str(self.port)],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        details = json.loads(self.process.stdout.readline())
        self.port = int(details["baseUrl"].rsplit(":", 1)[1])
        self.target = Target(details["baseUrl"], details["accessCode"], details["stateHookUrl"])
        return self.target

    def stop(self):
        if self.process is None:
            return
        try:
            self.process.stdin.close()
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.process = None

    def relaunch(self):
        self.stop()
        return self.start()


def score_of(target, name):
    state = target.state()
    return state["scoreLeft"] if state["playerLeft"] == name else state["scoreRight"]


class RemoteRestartTest(WebTestCase):

    def setUp(self):
        self.executable = os.environ.get("WEB_HOST_PROGRAM", "")
        if not self.executable:
            self.skipTest("needs the test host (run_web_tests.py --host) to relaunch the program")

    def open_phone(self, target):
        browser = self.browser(PHONE, mobile=True, scale=2)
        browser.open(target.url("/remote_quick.html"))
        wait_until(lambda: browser.has_class("#app", "is-online"), timeout=10, message="the remote online")
        return browser

    def tap_what_shows(self, browser):
        """A user taps what the page shows: its screen when it covers the page, else a "+1"."""
        if browser.visible(".refused"):
            browser.click(".refused")
        else:
            browser.click(LEFT + " .point-add")

    def play_row(self, row, outcome):
        name, stale_count, tap_every, guesses, tap_after, scores = row
        home = tempfile.mkdtemp(prefix="velmora-relaunch-")
        program = Program(self.executable, home)
        try:
            first = program.start()
            first.start_quick_match("Ana", "Bea")
            first.command("setFirstServiceLeft")
            stale = [self.open_phone(first) for _ in range(stale_count)]
            coded = [browser.js(COUNT_CODED_REQUESTS) for browser in stale]

            # The relaunch: a new code, the match resumed where it was left.
            target = program.relaunch()
            outcome["new code"] = target.code != first.code
            wait_until(lambda: target.state()["playerLeft"] in ("Ana", "Bea"), message="the match resumed")
            phone = self.open_phone(target)
            wait_until(lambda: browser_checked(phone), timeout=10, message="the new phone's code checked")
            time.sleep(1.0)  # its first question answered
            ana = score_of(target, "Ana")

            guesser = Guesser(target.base_url)
            wrong = "000000" if target.code != "000000" else "111111"
            outcome["guesses"] = [guesser.get("/addPointLeft", wrong) for _ in range(guesses)]
            if guesses:
                outcome["right code after the guesses"] = guesser.get("/setRemoteMode", target.code)

            started = time.monotonic()
            for browser in stale:
                self.tap_what_shows(browser)
            if tap_every:
                while time.monotonic() - started + tap_every < tap_after:
                    time.sleep(started + tap_every * (1 + int((time.monotonic() - started) / tap_every))
                               - time.monotonic())
                    self.tap_what_shows(stale[0])
            time.sleep(max(0.0, started + tap_after - time.monotonic()))

            side = LEFT if phone.text(LEFT + " .name") == "Ana" else '.player[data-side="b"]'
            outcome["tapped after"] = time.monotonic() - started
            phone.click(side + " .point-add")
            try:
                wait_until(lambda: score_of(target, "Ana") == ana + 1, timeout=3, message="the point")
                outcome["scored"] = True
            except AssertionError:
                outcome["scored"] = False
            outcome["refused"] = phone.visible(".refused")
            outcome["phone says"] = phone.text(".refused h2") if outcome["refused"] else ""
            for index, browser in enumerate(stale):
                outcome.setdefault("stale pages say", []).append(
                    browser.text(".refused h2") if browser.visible(".refused") else "")
                outcome.setdefault("old codes sent", []).append(browser.js(COUNT_CODED_REQUESTS) - coded[index])
                browser.screenshot("remote-relaunch-%s-stale-%d" % (name, index + 1))
            phone.screenshot("remote-relaunch-%s-new-phone" % name)

            if not scores:
                # A real lockout on this launch: the phone comes back by itself once it is over, as it
                # always did; the lockout's 30 s pass on the codes' clock.
                target.hook({"__codeClockMs": 30_000})
                try:
                    wait_until(lambda: not phone.visible(".refused"), timeout=10, message="the phone back")
                    phone.click(side + " .point-add")
                    wait_until(lambda: score_of(target, "Ana") == ana + 1, timeout=3, message="the point")
                    outcome["back after the lockout"] = True
                except AssertionError:
                    outcome["back after the lockout"] = False
        except Exception:  # reported with the row
            outcome["error"] = traceback.format_exc()
        finally:
            program.stop()
            shutil.rmtree(home, ignore_errors=True)

    def test_pages_left_on_the_last_launch_never_lock_out_the_new_phone(self):
        outcomes = {row[0]: {} for row in ROWS}
        threads = [threading.Thread(target=self.play_row, args=(row, outcomes[row[0]])) for row in ROWS]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        for name, stale_count, tap_every, guesses, tap_after, scores in ROWS:
            outcome = outcomes[name]
            with self.subTest(row=name):
                self.assertNotIn("error", outcome, outcome.get("error"))
                self.assertTrue(outcome["new code"])
                self.assertLess(outcome["tapped after"], tap_after + 1)
                if scores:
                    self.assertEqual((outcome["scored"], outcome["refused"]), (True, False), outcome)
                else:
                    self.assertEqual(outcome["guesses"], [REFUSAL] * guesses)
                    self.assertEqual(outcome["right code after the guesses"], REFUSAL)
                    # Locked out, the phone says the scoreboard does not accept it now; its code is
                    # this launch's, so it does not say the program was opened again.
                    self.assertEqual((outcome["scored"], outcome["phone says"]), (False, LOCKED_WORDS))
                    self.assertTrue(outcome["back after the lockout"])
        # Every page left on the last launch's code says so (the new code must be scanned) and sends
        # that code no more, whatever its user did.
        with self.subTest(check="what the stale pages say and send"):
            said = [words for name, *_ in ROWS for words in outcomes[name].get("stale pages say", [])]
            sent = [count for name, *_ in ROWS for count in outcomes[name].get("old codes sent", [])]
            stale_pages = sum(row[1] for row in ROWS)
            self.assertEqual((said, sent), ([STALE_WORDS] * stale_pages, [0] * stale_pages))


def browser_checked(browser):
    """The page has had its code accepted: online and not refused."""
    return browser.has_class("#app", "is-online") and not browser.visible(".refused")
