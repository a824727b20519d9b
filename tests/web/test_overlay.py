"""The live-stream overlay pages in a 1920 x 1080 browser source."""
import re
import time

from harness import OBS_SIZE, WEB_ROOT, WebTestCase, wait_until

ROW_A = '.sb-row[data-side="a"]'
ROW_B = '.sb-row[data-side="b"]'

ENCOUNTER = [
    {"left": "Ana García", "right": "Marta Sousa", "letterLeft": "A", "letterRight": "Y",
     "setsLeft": 3, "setsRight": 1, "history": [[11, 7], [9, 11], [11, 6], [11, 4]], "winner": "left"},
    {"left": "Lucía Pérez", "right": "Inês Costa", "letterLeft": "B", "letterRight": "X",
     "setsLeft": 2, "setsRight": 3, "history": [[11, 7], [9, 11], [11, 6], [8, 11], [9, 11]], "winner": "right"},
]
TEAM = {"appMode": "teamMatch", "teamLeft": "CTT Velmora", "teamRight": "Clube Porto Norte",
        "letterLeft": "C", "letterRight": "Z", "matchLeft": 1, "matchRight": 1, "matchNumber": 3}


class OverlayTest(WebTestCase):

    def open_obs(self, path="/obs"):
        browser = self.browser(OBS_SIZE)
        browser.open(self.target.url(path, code=False))
        wait_until(lambda: browser.js("return document.getElementById('stage').dataset.ready === 'true'"),
                   message="the first state on " + path)
        browser.backdrop()
        return browser

    def row_numbers(self, browser):
        return [browser.text(row + " .sb-points") for row in (ROW_A, ROW_B)]

    def test_scoreboard_follows_points_and_exchanged_sides(self):
        self.target.reset(badgeMode="crest,flag,shirt")
        self.target.start_quick_match("Ana García", "Beatriz Müller")
        self.target.score_points(left=3, right=1)
        browser = self.open_obs()
        wait_until(lambda: self.row_numbers(browser) == ["3", "1"], message="3-1 on the scoreboard")
        self.assertEqual(browser.text(ROW_A + " .sb-name-text"), "Ana García")
        self.assertEqual(browser.text(ROW_B + " .sb-name-text"), "Beatriz Müller")
        # The picture fades in after the first state; a loaded machine may still be fading.
        wait_until(lambda: browser.visible("#scoreboard") or not self.target.state()["overlayEnabled"],
                   message="the scoreboard shown")
        time.sleep(0.7)  # let the first picture fade in before it is kept
        browser.screenshot("obs-scoreboard")

        self.target.command("changeViews")
        try:
            wait_until(lambda: self.row_numbers(browser) == ["1", "3"], message="the sides exchanged")
            self.assertEqual(browser.text(ROW_A + " .sb-name-text"), "Beatriz Müller")
        finally:
            self.target.command("changeViews")
        wait_until(lambda: self.row_numbers(browser) == ["3", "1"], message="the sides back")

    def test_nothing_shows_while_the_output_is_off(self):
        self.needs_hook()
        self.target.reset(overlayEnabled=False, playerLeft="Ana", playerRight="Bea")
        browser = self.open_obs()
        wait_until(lambda: browser.js("return getComputedStyle(document.getElementById('stage')).opacity === '0'"),
                   message="an empty picture")
        self.target.hook({"overlayEnabled": True})
        wait_until(lambda: browser.visible("#scoreboard"), message="the scoreboard back on")

    INTERLUDES = [
        ("set", "result", {"intermedioMode": "set", "setHistory": [[11, 7], [9, 11], [11, 6]],
                           "setsLeft": 2, "setsRight": 1, "matchState": "inProgress"}),
        ("set-break", "result", dict(TEAM, intermedioMode="set",
                                     setHistory=[[11, 9]], setsLeft=1, setBreakSeconds=45,
                                     matchState="betweenSets", encounterMatches=ENCOUNTER)),
        ("match", "result", {"intermedioMode": "match", "setHistory": [[11, 7], [11, 9], [11, 6]],
                             "setsLeft": 3, "matchWinner": "left"}),
        ("encounter", "encounter", dict(TEAM, intermedioMode="encounter", encounterMatches=ENCOUNTER)),
        ("timeout", "timeout", {"intermedioMode": "timeout", "timeoutSide": "right", "timeoutRight": True,
                                "timeoutSecondsRemaining": 42}),
        ("warmup", "warmup", dict(TEAM, intermedioMode="warmup", warmUpSeconds=90)),
        ("presentation-torneo", "presentation", dict(TEAM, intermedioMode="inicioPartido", startScreenStyle="ettu",
                                                     startScreenTitle="Torneo de Primavera",
                                                     startScreenSubtitle="19 de octubre, Pabellón Municipal",
                                                     startScreenTime="13:00",
                                                     startScreenPhase="Superdivisión, jornada 5")),
        ("presentation-clasica", "presentation", {"intermedioMode": "inicioPartido", "startScreenStyle": "clasica",
                                                  "startScreenTitle": "", "startScreenTime": "18:30"}),
        ("set-with-advertising", "result", {"intermedioMode": "set", "setHistory": [[11, 7]], "setsLeft": 1,
                                            "ads": True, "adBackground": 40}),
    ]

    def test_each_interlude_screen_appears_for_its_state(self):
        self.needs_hook()
        browser = None
        for name, screen, values in self.INTERLUDES:
            with self.subTest(name):
                self.target.reset(playerLeft="Ana García", playerRight="Beatriz Müller",
                                  badgeMode="crest,flag", **values)
                if browser is None:
                    browser = self.open_obs()
                selector = '.screen[data-screen="%s"]' % screen
                wait_until(lambda: browser.has_class(selector, "on") and browser.visible(selector),
                           message="the %s screen" % name)
                others = browser.js("return [...document.querySelectorAll('#interlude .screen.on')].length")
                self.assertEqual(others, 1)
                self.assertFalse(browser.visible("#scoreboard"), "the scoreboard steps aside")
                time.sleep(0.7)  # let the entrance finish before the picture is kept
                browser.screenshot("obs-interlude-" + name)
                self.check_interlude(browser, name)
        self.target.reset()
        wait_until(lambda: not browser.js("return document.getElementById('interlude').classList.contains('on')"),
                   message="the interlude gone")

    def check_interlude(self, browser, name):
        if name == "set":
            self.assertEqual(browser.text(".result-card .card-title"), "Fin del set 3")
            self.assertEqual(browser.js("return [...document.querySelectorAll('.rt-side[data-side=\"a\"] .rt-set')]"
                                        ".map(n => n.textContent)"), ["11", "9", "11"])
        elif name == "set-break":
            self.assertTrue(browser.visible(".result-card .foot-break"))
            self.assertRegex(browser.text(".result-card .foot-break-clock"), r"^0:(4[0-5]|3\d)$")
            self.assertIn("1 – 1", browser.text(".result-card .foot-encounter"))
        elif name == "match":
            self.assertEqual(browser.text(".result-card .card-title"), "Fin del partido")
            self.assertTrue(browser.has_class('.rt-side[data-side="a"]', "winner"))
        elif name == "encounter":
            # Every match of the order is listed; the two played ones with their result.
            self.assertEqual(len(browser.finds(".enc-list .enc-match")), 6)
            self.assertEqual(len(browser.finds(".enc-list .enc-match.pending")), 4)
            self.assertEqual(browser.text(".enc-list .enc-match:first-child .enc-score"), "3–1")
            self.assertEqual(browser.text('.enc-count [data-side="a"]'), "1")
        elif name == "timeout":
            self.assertEqual(browser.text(".timeout-name"), "BEATRIZ MÜLLER")
            self.assertRegex(browser.text(".timeout-clock"), r"^0:[34]\d$")
        elif name == "warmup":
            self.assertEqual(browser.text('.warmup-player[data-side="a"] .warmup-letter'), "C")
            wait_until(lambda: browser.visible(".warmup-card .foot-break"), message="the warm-up clock")
        elif name == "presentation-torneo":
            self.assertEqual(browser.text(".pres-time"), "13:00")
            self.assertEqual(browser.text('.pres-bar [data-side="a"] .pres-label'), "CTT VELMORA")
        elif name == "presentation-clasica":
            self.assertEqual(browser.text(".pres-heading"), "INICIO DE PARTIDO")
            # Placeholder team names: the players stand on the card.
            self.assertEqual(browser.text('.pres-names [data-side="b"]'), "BEATRIZ MÜLLER")
        elif name == "set-with-advertising":
            wait_until(lambda: browser.visible("#ad.top") and browser.js(
                "return [...document.querySelectorAll('#ad .ad-img.on')].some(i => i.naturalWidth > 0)"),
                message="an advertising image above the card")
            ad = browser.js("return document.getElementById('ad').getBoundingClientRect().bottom")
            card = browser.js("return document.querySelector('.result-card').getBoundingClientRect().top")
            self.assertLessEqual(ad, card, "the card sits below the advertising")

    def test_timeout_screen_comes_and_goes_with_the_commands(self):
        self.target.reset()
        self.target.start_quick_match("Ana García", "Beatriz Müller")
        browser = self.open_obs()
        self.target.command("timeoutLeft")
        try:
            wait_until(lambda: browser.has_class('.screen[data-screen="timeout"]', "on"), timeout=8,
                       message="the timeout screen (it comes after a short delay)")
            self.assertEqual(browser.text(".timeout-name"), "ANA GARCÍA")
            self.assertTrue(browser.has_class(".timeout-panel", "side-a"))
        finally:
            self.target.command("cancelTimeout")
        wait_until(lambda: not browser.has_class('.screen[data-screen="timeout"]', "on"),
                   message="the timeout screen gone")
        self.target.command("clearCards")

    def test_confirmed_set_shows_its_result(self):
        self.target.reset()
        self.target.start_quick_match("Ana García", "Beatriz Müller")
        self.target.score_points(left=11)
        browser = self.open_obs()
        wait_until(lambda: self.target.remote_state().get("setFinished"), message="the set awaiting confirmation")
        self.target.command("ackSetFinished")
        wait_until(lambda: browser.has_class('.screen[data-screen="result"]', "on"), message="the set result")
        self.assertEqual(browser.text(".result-card .card-title"), "Fin del set 1")
        # The players change ends after the set; the card shows them where they now stand.
        swapped = self.target.state()["swapped"]
        cells = browser.js("return [...document.querySelectorAll('.rt-side .rt-set')].map(n => n.textContent)")
        self.assertEqual(cells, ["0", "11"] if swapped else ["11", "0"])
        self.assertEqual(browser.text('.rt-side[data-side="%s"] .rt-name-text' % ("b" if swapped else "a")).upper(),
                         "ANA GARCÍA")
        browser.screenshot("obs-set-confirmed")

    def test_a_failed_poll_keeps_the_picture_and_retries(self):
        self.target.reset()
        self.target.start_quick_match("Ana García", "Beatriz Müller")
        self.target.score_points(left=2, right=5)
        browser = self.open_obs()
        wait_until(lambda: self.row_numbers(browser) == ["2", "5"], message="2-5 on the scoreboard")
        browser.js("window.__realFetch = window.fetch;"
                   "window.fetch = () => Promise.reject(new TypeError('Failed to fetch'));")
        self.target.score_points(left=1)
        time.sleep(1.2)
        self.assertEqual(self.row_numbers(browser), ["2", "5"])
        self.assertEqual(browser.js("return document.getElementById('stage').classList.contains('is-off')"),
                         not self.target.state()["overlayEnabled"])
        self.assertNotRegex(browser.js("return document.body.innerText"), re.compile("error|failed", re.I))
        browser.js("window.fetch = window.__realFetch;")
        wait_until(lambda: self.row_numbers(browser) == ["3", "5"], message="the picture catching up")

    def test_names_are_shown_as_text(self):
        self.target.reset()
        hostile = '<img src=x onerror="window.__pwned=1">'
        self.target.start_quick_match(hostile, "<b>Bea</b>")
        browser = self.open_obs()
        wait_until(lambda: browser.text(ROW_A + " .sb-name-text") == hostile, message="the name as text")
        self.assertEqual(browser.text(ROW_B + " .sb-name-text"), "<b>Bea</b>")
        self.assertEqual(browser.js("return document.querySelectorAll('.sb-name img, .sb-name b').length"), 0)
        time.sleep(0.5)
        self.assertIsNone(browser.js("return window.__pwned"))
        browser.screenshot("obs-hostile-name")

    def test_other_overlay_addresses_draw_their_part(self):
        browser = self.browser(OBS_SIZE)
        cases = [
            ("/overlay", "view=scoreboard", None),
            ("/intermedio", "view=intermedio", None),
            ("/intermedioSet", "view=intermedio", "screen=set"),
            ("/intermedioPartido", "view=intermedio", "screen=match"),
            ("/intermedioTimeoutLeft", "view=intermedio", "screen=timeoutLeft"),
            ("/intermedioTimeoutRight", "view=intermedio", "screen=timeoutRight"),
        ]
        for path, view, screen in cases:
            with self.subTest(path):
                browser.open(self.target.url(path, code=False))
                wait_until(lambda: "/obs?" in browser.driver.current_url, message=path + " forwarding")
                self.assertIn(view, browser.driver.current_url)
                if screen:
                    self.assertIn(screen, browser.driver.current_url)
                wait_until(lambda: browser.js("return document.getElementById('stage').dataset.ready === 'true'"),
                           message="the first state on " + path)
                # Nothing the pages ask for is refused, their icon included.
                self.assertEqual([entry["message"] for entry in browser.driver.get_log("browser")
                                  if entry["level"] == "SEVERE"], [])
        # The fixed timeout page of the right side keeps that side's card up.
        wait_until(lambda: browser.has_class('.screen[data-screen="timeout"]', "on"), message="the fixed timeout screen")
        self.assertTrue(browser.has_class(".timeout-panel", "side-b"))

    def test_every_text_of_the_pages_has_its_translations(self):
        browser = self.browser(OBS_SIZE)
        browser.open(self.target.url("/obs", code=False))
        wait_until(lambda: browser.js("return !!window.VelmoraI18n"), message="the translation script")
        catalog = browser.js("return window.VelmoraI18n.catalog")
        texts = set()
        for page in WEB_ROOT.glob("*.html"):
            source = page.read_text(encoding="utf-8")
            texts.update(re.findall(r'data-i18n(?:-[a-z-]+)?="([^"]+)"', source))
            texts.update(re.findall(r"\bt\('([^']+)'", source))
            for table in re.findall(r"const (?:ALERT_TITLES|CONFIRM_TEXTS) = \{(.*?)\};", source, re.S):
                texts.update(re.findall(r":\s*'([^']+)'", table))
            for pair in re.findall(r"KIND === 'team' \? '([^']+)' : '([^']+)'", source):
                texts.update(pair)
        self.assertGreater(len(texts), 40)
        for language in ("en", "fr", "de"):
            missing = sorted(t for t in texts if t not in catalog[language])
            self.assertEqual(missing, [], "untranslated into " + language)
            for text, translated in catalog[language].items():
                self.assertEqual(sorted(re.findall(r"\{\w+\}", text)), sorted(re.findall(r"\{\w+\}", translated)),
                                 "placeholders of %r in %s" % (text, language))
        # The server writes the program's language into the page; the state document names the same one.
        self.assertEqual(browser.js("return document.documentElement.lang"), self.target.state()["lang"])
