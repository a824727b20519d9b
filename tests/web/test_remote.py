"""The phone remotes, held in portrait (390 x 844)."""
import http.client
import time
import urllib.parse

from harness import PHONE_SIZE, WebTestCase, wait_until

LEFT = '.player[data-side="a"]'
RIGHT = '.player[data-side="b"]'


# Counts the page's own code checks (a viewpoint change without a viewpoint), so a scenario can
# wait until the page has asked again.
COUNT_CODE_CHECKS = """
if (!window.__codeChecks) {
  window.__codeChecks = { count: 0 };
  const fetchFirst = window.fetch;
  window.fetch = function (target, options) {
    if (String(target).startsWith('/setRemoteMode')) window.__codeChecks.count += 1;
    return fetchFirst.apply(this, arguments);
  };
}
return window.__codeChecks.count;
"""


# Counts the page's requests that carry its code, from the moment it is run.
COUNT_CODED_REQUESTS = """
if (!window.__codedRequests) {
  window.__codedRequests = { count: 0 };
  const fetchFirst = window.fetch;
  window.fetch = function (target, options) {
    if (/[?&]code=/.test(String(target))) window.__codedRequests.count += 1;
    return fetchFirst.apply(this, arguments);
  };
}
return window.__codedRequests.count;
"""


class Guesser:
    """Someone else's client trying codes: from another loopback address where the machine allows
    binding one, and with a page of another site as its origin, so the server does not take it for
    the computer itself."""

    ORIGIN = "http://192.0.2.7:8080"

    def __init__(self, base_url):
        parts = urllib.parse.urlsplit(base_url)
        self.host, self.port = parts.hostname, parts.port

    def get(self, path, code):
        for source in (("127.0.0.2", 0), None):
            try:
                connection = http.client.HTTPConnection(self.host, self.port, timeout=5, source_address=source)
                connection.request("GET", path + "?code=" + urllib.parse.quote(code),
                                   headers={"Origin": self.ORIGIN, "Referer": self.ORIGIN + "/"})
                break
            except OSError:
                if source is None:
                    raise
        try:
            response = connection.getresponse()
            return response.status, response.read().decode("utf-8")
        finally:
            connection.close()


class RemoteTest(WebTestCase):

    def open_remote(self, path="/remote_quick.html", code=True, **query):
        browser = self.browser(PHONE_SIZE, mobile=True, scale=2)
        browser.open(self.target.url(path, code=code, **query))
        return browser

    def wait_ready(self, browser):
        wait_until(lambda: browser.has_class("#app", "is-online"), message="the remote online")

    def active_sheet(self, browser):
        return browser.js("return document.getElementById('app').dataset.activeSheet || ''")

    def page_of(self, browser):
        """Which mode's page the phone shows ("quick" or "team"), once it is up with its code and
        polling; None before that."""
        parts = urllib.parse.urlsplit(browser.driver.current_url)
        query = urllib.parse.parse_qs(parts.query)
        if not parts.path.endswith("/remote_quick.html") or not browser.has_class("#app", "is-online"):
            return None
        if self.target.code and query.get("code") != [self.target.code]:
            return None
        kind = "team" if query.get("kind") == ["team"] else "quick"
        return kind if browser.js("return document.getElementById('app').dataset.kind") == kind else None

    def tap(self, browser, selector, times=1):
        for _ in range(times):
            browser.click(selector)
            time.sleep(0.3)  # the remote ignores a second tap on one button within a quarter second

    def test_quick_remote_starts_a_match_scores_and_confirms_a_set(self):
        self.target.reset()
        browser = self.open_remote()
        self.wait_ready(browser)
        if self.active_sheet(browser) != "start":
            self.skipTest("needs a program whose quick match has not started (or STATE_HOOK_URL)")
        browser.screenshot("remote-start-form")

        # Both names are required.
        browser.find('.start-form input[name="left"]').send_keys("Ana")
        browser.click('.start-form button[type="submit"]')
        self.assertNotEqual(browser.text(".form-error"), "")
        browser.find('.start-form input[name="right"]').send_keys("Bea")
        browser.click('.start-form button[type="submit"]')

        wait_until(lambda: self.active_sheet(browser) == "" and browser.text(LEFT + " .name") == "Ana",
                   message="the match started with Ana on the left")
        self.assertEqual(browser.text(RIGHT + " .name"), "Bea")
        # The sides of the program follow the remote's viewpoint: from the referee's chair the
        # remote's left is the program's right unless the panel shows the sides exchanged.
        state = self.target.state()
        remote = self.target.remote_state()
        keep = (remote["mode"] == "referee") == state["swapped"]
        self.assertEqual((state["playerLeft"], state["playerRight"]), ("Ana", "Bea") if keep else ("Bea", "Ana"))

        # First service for the left player of the remote.
        wait_until(lambda: browser.visible(".first-service"), message="the first-service question")
        browser.click('.fs-choice[data-side="a"]')
        wait_until(lambda: self.target.remote_state()["service"] == "izquierda", message="Ana serving")
        wait_until(lambda: browser.has_class(LEFT, "serving"), message="the remote showing Ana serving")
        browser.screenshot("remote-playing")

        self.tap(browser, LEFT + " .point-add", times=11)
        wait_until(lambda: self.active_sheet(browser) == "setEnd", message="the end-of-set question")
        self.assertEqual(browser.text('[data-sheet="setEnd"] .big-score [data-side="a"]'), "11")
        browser.screenshot("remote-set-end")
        browser.click('[data-sheet="setEnd"] .confirm-set')
        # The players change ends after the set: from the referee's chair Ana may now stand on
        # the other side, so her column is found by her name.
        ana = lambda: LEFT if browser.text(LEFT + " .name") == "Ana" else RIGHT
        wait_until(lambda: self.active_sheet(browser) == "" and browser.text(ana() + " .sets") == "1",
                   message="the set counted for Ana")
        remote = self.target.remote_state()
        self.assertEqual(remote["setsLeft" if remote["playerLeft"] == "Ana" else "setsRight"], 1)
        self.assertEqual((browser.text(LEFT + " .score"), browser.text(RIGHT + " .score")), ("0", "0"))
        browser.screenshot("remote-after-set")

    def test_viewpoint_switch_mirrors_the_sides(self):
        self.target.reset()
        self.target.start_quick_match("Ana", "Bea")
        browser = self.open_remote()
        self.wait_ready(browser)
        first = browser.text(LEFT + " .name")
        other = "Bea" if first == "Ana" else "Ana"
        self.assertIn(first, ("Ana", "Bea"))
        mode = self.target.remote_state()["mode"]
        switch_to = "normal" if mode == "referee" else "referee"
        browser.click('.viewpoint .seg[data-mode="%s"]' % switch_to)
        try:
            wait_until(lambda: browser.text(LEFT + " .name") == other, message="the sides mirrored")
            self.assertTrue(browser.has_class('.viewpoint .seg[data-mode="%s"]' % switch_to, "on"))
            # A point for the remote's left player lands on that player, whatever the viewpoint.
            self.tap(browser, LEFT + " .point-add")
            wait_until(lambda: browser.text(LEFT + " .score") == "1", message="the point on the left")
            state = self.target.state()
            self.assertEqual(state["scoreLeft" if state["playerLeft"] == other else "scoreRight"], 1)
        finally:
            self.target.command("setRemoteMode", mode=mode)

    def test_deciding_set_is_confirmed_and_a_rematch_offered(self):
        self.target.reset()
        self.target.start_quick_match("Ana", "Bea")
        state = self.target.state
        for _ in range(2):
            self.target.score_points(left=11)
            wait_until(lambda: state()["setsAfterLeft"] > state()["setsLeft"], message="the set awaiting confirmation")
            self.target.command("ackSetFinished")
            wait_until(lambda: state()["setsAfterLeft"] == state()["setsLeft"], message="the set confirmed")
        self.target.score_points(left=11)
        browser = self.open_remote()
        self.wait_ready(browser)
        # The set that decides the match asks to confirm the match, not the set.
        wait_until(lambda: self.active_sheet(browser) == "setEnd", message="the end-of-match question")
        self.assertEqual(browser.text(".set-title"), "Fin del partido")
        self.assertEqual(browser.text(".confirm-set"), "Confirmar partido")
        browser.click('[data-sheet="setEnd"] .confirm-set')
        wait_until(lambda: self.active_sheet(browser) == "match", message="the end-of-match sheet")
        self.assertIn("Ana", browser.text(".match-winner"))
        self.assertEqual(self.target.state()["matchWinner"], "left")
        browser.screenshot("remote-match-end")
        browser.click('[data-action="resetQuickKeepNames"]')
        wait_until(lambda: self.active_sheet(browser) == "" and browser.text(LEFT + " .sets") == "0"
                   and browser.text(RIGHT + " .sets") == "0", message="a new match with the same names")
        self.assertEqual({browser.text(LEFT + " .name"), browser.text(RIGHT + " .name")}, {"Ana", "Bea"})

    def test_wrong_code_is_refused(self):
        if self.target.is_trusted_origin:
            self.skipTest("the computer's own origin is trusted without a code")
        wrong = "000000" if self.target.code != "000000" else "111111"
        browser = self.browser(PHONE_SIZE, mobile=True, scale=2)
        browser.open(self.target.base_url + "/remote_quick.html?code=" + wrong)
        # Either the server refuses the page itself, or the page finds out with its first request.
        wait_until(lambda: "Codigo de acceso incorrecto" in browser.js("return document.body.innerText")
                   or browser.visible(".refused"), message="the refusal")
        browser.screenshot("remote-wrong-code")
        if self.target.is_mock:
            # The real server trusts this test's own requests as the computer's; the mock does not.
            status, body = self.target.get("/addPointLeft", code=False)
            self.assertEqual((status, body.decode("utf-8")), (403, "Codigo de acceso incorrecto"))

    def test_code_changed_while_open_shows_the_refusal(self):
        """A stale code (the program relaunched with a new one): the page finds out from its state
        poll, says the new code must be scanned, and sends its old code no more, by itself or at a
        tap, since every such request counts towards the lockout of all remotes."""
        self.needs_hook()
        self.target.reset()
        self.target.start_quick_match("Ana", "Bea")
        browser = self.open_remote()
        self.wait_ready(browser)
        coded = browser.js(COUNT_CODED_REQUESTS)
        self.target.hook({"__code": "135791"})
        try:
            wait_until(lambda: browser.visible(".refused"), message="the page's words, with no tap")
            self.assertEqual(browser.text(".refused h2"), "El marcador se ha vuelto a abrir")
            self.assertIn("Escanea el código QR nuevo", browser.text(".refused p"))
            self.tap(browser, ".refused")
            # Past the first of the questions a refused page asks by itself.
            time.sleep(7)
            self.assertTrue(browser.visible(".refused"))
            self.assertEqual(browser.js(COUNT_CODED_REQUESTS), coded)
            browser.screenshot("remote-code-changed")
        finally:
            self.target.hook({"__code": self.target.code})

    def test_phone_comes_back_by_itself_after_a_lockout(self):
        """Ten wrong codes from someone else lock every remote out for 30 s; the phone says so at its
        next tap, and once the lockout is over it works again without a reload."""
        self.needs_hook()
        if self.target.is_trusted_origin:
            self.skipTest("the computer's own origin is trusted without a code")
        if self.target.is_mock:
            self.skipTest("the mock keeps no count of wrong codes")
        self.target.reset()
        self.target.start_quick_match("Ana", "Bea")
        self.target.command("setFirstServiceLeft")
        browser = self.open_remote()
        self.wait_ready(browser)
        # The phone's page is no trusted page of the computer: its code is checked, and accepted.
        ana = lambda: "scoreLeft" if self.target.state()["playerLeft"] == "Ana" else "scoreRight"
        side = LEFT if browser.text(LEFT + " .name") == "Ana" else RIGHT
        self.tap(browser, side + " .point-add")
        wait_until(lambda: self.target.state()[ana()] == 1, message="the phone's point on /state")

        guesser = Guesser(self.target.base_url)
        wrong = "000000" if self.target.code != "000000" else "111111"
        refusal = (403, "Codigo de acceso incorrecto")
        # Whatever happens here, no lockout outlives the scenario.
        self.addCleanup(self.target.hook, {"__codeClockMs": 30_000})
        for _ in range(10):
            self.assertEqual(guesser.get("/addPointLeft", wrong), refusal)
        # Locked out: the right code gets exactly a wrong code's answer.
        self.assertEqual(guesser.get("/setRemoteMode", self.target.code), refusal)

        self.tap(browser, side + " .point-add")
        wait_until(lambda: browser.visible(".refused"), message="the refusal at the phone's next tap")
        self.assertEqual(self.target.state()[ana()], 1)
        # The screen does not claim the code is wrong: it may be right, and locked out for now.
        self.assertEqual(browser.text(".refused h2"), "El marcador no acepta este mando")
        browser.screenshot("remote-locked-out")
        # While the lockout lasts the page asks again and keeps its screen.
        checks = browser.js(COUNT_CODE_CHECKS)
        wait_until(lambda: browser.js(COUNT_CODE_CHECKS) > checks, timeout=12, message="the page asking again")
        time.sleep(0.5)
        self.assertTrue(browser.visible(".refused"))
        # A tap on the screen asks too, once the last question is a few seconds old: a page whose
        # timed questions ran out is not left for a reload.
        time.sleep(3.2)
        checks = browser.js(COUNT_CODE_CHECKS)
        self.tap(browser, ".refused")
        wait_until(lambda: browser.js(COUNT_CODE_CHECKS) > checks, timeout=1.2, message="the tap asking again")
        self.assertTrue(browser.visible(".refused"))

        # The lockout's 30 s pass on the code's clock; the page takes its screen away by itself.
        self.target.hook({"__codeClockMs": 30_000})
        wait_until(lambda: not browser.visible(".refused"), timeout=10, message="the phone back by itself")
        self.tap(browser, side + " .point-add")
        wait_until(lambda: self.target.state()[ana()] == 2, message="the next point on /state")

    def test_names_are_shown_as_text(self):
        self.target.reset()
        hostile = '<img src=x onerror="window.__pwned=1">'
        self.target.start_quick_match(hostile, "Bea")
        browser = self.open_remote()
        self.wait_ready(browser)
        wait_until(lambda: hostile in (browser.text(LEFT + " .name"), browser.text(RIGHT + " .name")),
                   message="the name as text")
        self.assertEqual(browser.js("return document.querySelectorAll('.player .name img').length"), 0)
        time.sleep(0.5)
        self.assertIsNone(browser.js("return window.__pwned"))

    def test_team_remote_opens_in_its_team_form(self):
        self.target.reset(appMode="teamMatch")
        if self.target.remote_state().get("modeInPlay") == "quickMatch":
            self.skipTest("needs a program not playing a quick match (or STATE_HOOK_URL)")
        browser = self.open_remote("/remote_team.html")
        wait_until(lambda: "/remote_quick.html?" in browser.driver.current_url, message="the forwarding")
        self.assertIn("kind=team", browser.driver.current_url)
        if self.target.code:
            self.assertIn("code=" + self.target.code, browser.driver.current_url)
        self.wait_ready(browser)
        self.assertEqual(browser.js("return document.getElementById('app').dataset.kind"), "team")

    def test_team_remote_warm_up_and_set_break(self):
        self.needs_hook()
        team = dict(appMode="teamMatch", teamLeft="CTT Velmora", teamRight="Clube Porto Norte",
                    playerLeft="Ana García", playerRight="Marta Sousa", letterLeft="A", letterRight="X",
                    matchLeft=2, matchRight=1, matchNumber=4)
        self.target.reset(canWarmUp=True, **team)
        browser = self.open_remote("/remote_team.html")
        self.wait_ready(browser)
        wait_until(lambda: browser.visible(".warmup-offer") and browser.visible(".encounter-strip"),
                   message="the warm-up offer")
        browser.screenshot("remote-team")
        browser.click('.warmup-offer [data-action="warmUp"]')
        wait_until(lambda: self.active_sheet(browser) == "warmup", message="the warm-up sheet")
        browser.screenshot("remote-team-warmup")
        browser.click('[data-sheet="warmup"] [data-action="startWarmedMatch"]')
        wait_until(lambda: self.active_sheet(browser) == "" and browser.visible(".first-service"),
                   message="the first-service question after the warm-up")

        # A confirmed set of an encounter starts the break; the remote can end it.
        self.target.reset(matchState="betweenSets", setHistory=[[11, 9]], setsLeft=1, setBreakSeconds=50, **team)
        wait_until(lambda: self.active_sheet(browser) == "setBreak", message="the set-break sheet")
        self.assertRegex(browser.text(".break-clock"), r"^0:[45]\d$")
        browser.screenshot("remote-team-set-break")
        browser.click('[data-sheet="setBreak"] [data-action="beginSet"]')
        wait_until(lambda: self.active_sheet(browser) == "" and not self.target.remote_state()["canBeginSet"],
                   message="the next set begun")

    # The program plays one mode at a time, and a phone may hold the other mode's page: the home
    # screen's link at the first start is the team page, a link kept from another day, a page left
    # open. The page goes to the page of the mode in play, with its code, replacing itself (Back
    # leaves the remote rather than coming back to a page that would go on again); while neither
    # mode is in play, each page stays where it is.

    def test_team_page_follows_the_program_into_a_quick_match(self):
        self.needs_hook()
        # The first start: the home screen, an encounter chosen, nothing begun.
        self.target.reset(appMode="teamMatch", playerLeft="", playerRight="")
        browser = self.open_remote("/remote_team.html")
        wait_until(lambda: self.page_of(browser) == "team", message="the team page")
        depth = browser.js("return history.length")

        self.target.start_quick_match("Ana", "Bea")
        for step in ("live", "reloaded", "the team link opened again"):
            with self.subTest(step=step):
                if step == "reloaded":
                    browser.driver.refresh()
                elif step != "live":
                    browser.open(self.target.url("/remote_team.html"))
                    depth = browser.js("return history.length")
                wait_until(lambda: self.page_of(browser) == "quick", message="the quick page")
                wait_until(lambda: {browser.text(LEFT + " .name"), browser.text(RIGHT + " .name")} == {"Ana", "Bea"},
                           message="the quick match on the phone")
                self.assertFalse(browser.visible(".idle-card"))
                self.assertEqual(self.active_sheet(browser), "")
                self.assertEqual(browser.js("return history.length"), depth)
        browser.screenshot("remote-followed-into-quick-match")

    def test_quick_page_follows_the_program_into_an_encounter(self):
        self.needs_hook()
        # The home screen with a quick match chosen and nothing begun: the page offers the start.
        self.target.reset(playerLeft="", playerRight="")
        browser = self.open_remote()
        wait_until(lambda: self.page_of(browser) == "quick", message="the quick page")
        depth = browser.js("return history.length")

        self.target.hook(dict(appMode="teamMatch", teamLeft="CTT Velmora", teamRight="Clube Porto Norte",
                              matchNumber=1, letterLeft="A", letterRight="Y",
                              playerLeft="Ana García", playerRight="Marta Sousa"))
        for step in ("live", "reloaded", "the quick link opened again"):
            with self.subTest(step=step):
                if step == "reloaded":
                    browser.driver.refresh()
                elif step != "live":
                    browser.open(self.target.url("/remote_quick.html"))
                    depth = browser.js("return history.length")
                wait_until(lambda: self.page_of(browser) == "team", message="the team page")
                wait_until(lambda: browser.visible(".encounter-strip") and {
                    browser.text(LEFT + " .name"), browser.text(RIGHT + " .name")} == {"Ana García", "Marta Sousa"},
                    message="the encounter on the phone")
                self.assertEqual(self.active_sheet(browser), "")
                self.assertEqual(browser.js("return history.length"), depth)
        browser.screenshot("remote-followed-into-encounter")

    def test_pages_stay_while_no_mode_is_in_play(self):
        self.needs_hook()
        # The home screen with nothing begun, whichever mode it last chose.
        for chosen in ("teamMatch", "quickMatch"):
            for path, kind in (("/remote_team.html", "team"), ("/remote_quick.html", "quick")):
                with self.subTest(chosen=chosen, page=kind):
                    self.target.reset(appMode=chosen, playerLeft="", playerRight="")
                    browser = self.open_remote(path)
                    wait_until(lambda: self.page_of(browser) == kind, message="the page")
                    depth = browser.js("return history.length")
                    time.sleep(1.6)  # three polls and more
                    self.assertEqual(self.page_of(browser), kind)
                    self.assertEqual(browser.js("return history.length"), depth)
                    self._close(browser)

    def test_a_locked_out_page_follows_once_the_lockout_is_over(self):
        """A page that would go to the other mode's page while someone's wrong guesses lock every
        remote out says so itself, and goes there once the lockout is over: the other page,
        loaded with a refused code, would be a bare refusal with no way back but a reload."""
        self.needs_hook()
        if self.target.is_trusted_origin:
            self.skipTest("the computer's own origin is trusted without a code")
        if self.target.is_mock:
            self.skipTest("the mock keeps no count of wrong codes")
        self.target.reset(appMode="teamMatch", playerLeft="", playerRight="")
        browser = self.open_remote("/remote_team.html")
        wait_until(lambda: self.page_of(browser) == "team", message="the team page")

        guesser = Guesser(self.target.base_url)
        wrong = "000000" if self.target.code != "000000" else "111111"
        self.addCleanup(self.target.hook, {"__codeClockMs": 30_000})
        for _ in range(10):
            guesser.get("/addPointLeft", wrong)
        self.target.hook(dict(appMode="quickMatch", playerLeft="Ana", playerRight="Bea",
                              matchState="inProgress"))
        wait_until(lambda: browser.visible(".refused"), message="the refusal on the team page")
        self.assertIn("/remote_quick.html?", browser.driver.current_url)
        self.assertIn("kind=team", browser.driver.current_url)
        browser.screenshot("remote-locked-out-before-following")

        self.target.hook({"__codeClockMs": 30_000})
        wait_until(lambda: self.page_of(browser) == "quick", timeout=12, message="the quick page after the lockout")
        wait_until(lambda: {browser.text(LEFT + " .name"), browser.text(RIGHT + " .name")} == {"Ana", "Bea"},
                   message="the quick match on the phone")
