"""The phone remotes on small and tall phones, held upright and sideways: every question and large
button that comes up is brought into view whole, clear of the fixed bar; a tap at the centre of any
button reaches that button; and the browser's console stays free of errors (an icon request
refused included).

The phones watch the same program while it goes through a match, as the club's phones do: each
step puts the program into its next situation with the commands a panel or a phone sends, and
all pages are checked once they show it. A second scenario opens the page once per size and
situation and taps it as it opens."""
import os
import struct

from harness import SHOWN_JS, WebTestCase, wait_until

PHONES = [(360, 640), (390, 844), (640, 360)]

TEAM = dict(appMode="teamMatch", teamLeft="CTT Velmora", teamRight="Clube Porto Norte",
            playerLeft="Ana García", playerRight="Marta Sousa", letterLeft="A", letterRight="X",
            matchLeft=2, matchRight=1, matchNumber=4)

# The cards below the players that bring a question or a large button.
INLINE_CARDS = (".warmup-offer", ".first-service", ".finished-banner")

# Every shown button of the layer a tap reaches (the open sheet, or the page when none is), each
# scrolled into view as the browser does for a focused control, and what a tap at its centre hits.
BUTTON_HITS = """
const app = document.getElementById('app');
const sheet = app.classList.contains('has-sheet') ? document.querySelector('.sheet.on') : null;
""" + SHOWN_JS + """const describe = (node) => (node.dataset.action || node.dataset.cmd || node.dataset.mode
  || node.dataset.side || node.className || node.tagName) + ' "' + node.textContent.trim().slice(0, 30) + '"';
const buttons = [...(sheet || app).querySelectorAll('button')].filter(shown);
const misses = [];
for (const button of buttons) {
  button.scrollIntoView({ block: 'nearest', inline: 'nearest' });
  const r = button.getBoundingClientRect();
  const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
  if (!hit || !button.contains(hit)) {
    const owner = hit && hit.closest('button');
    misses.push(describe(button) + ' -> ' + (owner ? describe(owner) : hit ? hit.className || hit.tagName : 'nothing'));
  }
}
return { count: buttons.length, misses };
"""

# Where the given nodes lie in the viewport, and the top of the bottom bar (the viewport's height
# when the bar is not shown).
PLACES = """
const bar = document.querySelector('.bottombar').getBoundingClientRect();
// Held sideways the bar stands beside the players instead of below them.
const below = bar.height > 0 && bar.width > window.innerWidth / 2;
return {
  limit: below ? bar.top : window.innerHeight,
  height: window.innerHeight,
  nodes: arguments[0].map((selector) => {
    const r = document.querySelector(selector).getBoundingClientRect();
    return { selector, top: r.top, bottom: r.bottom, height: r.height };
  }),
};
"""


# Every control of the layer a tap reaches, as the page lies when it has opened: where a tap at its
# centre lands, and whether it reaches past either edge of the screen. Below 320 CSS px the page
# may scroll (arguments[0]): each control is then first scrolled into view, as the browser does for
# a focused control. A few boxes that hold text are checked against the edges too.
TAPS_AS_OPENED = """
const scroll = arguments[0];
const app = document.getElementById('app');
const sheet = app.classList.contains('has-sheet') ? document.querySelector('.sheet.on') : null;
const layer = sheet || app;
""" + SHOWN_JS + """const describe = (node) => (node.dataset.action || node.dataset.cmd || node.dataset.mode
  || node.dataset.side || node.name || node.className || node.tagName) + ' "'
  + node.textContent.trim().slice(0, 30) + '"';
const width = window.innerWidth;
const height = window.innerHeight;
const problems = [];
const controls = [...layer.querySelectorAll('button, input')].filter(shown);
for (const control of controls) {
  const box = control.getBoundingClientRect();
  if (box.left < -0.5 || box.right > width + 0.5) {
    problems.push('past an edge: ' + describe(control) + ' spans x ' + Math.round(box.left) + '..'
                  + Math.round(box.right));
  }
  if (scroll) control.scrollIntoView({ block: 'nearest', inline: 'nearest' });
  const r = control.getBoundingClientRect();
  const x = r.left + r.width / 2;
  const y = r.top + r.height / 2;
  if (x < 0 || y < 0 || x >= width || y >= height) {
    problems.push('off the screen: ' + describe(control) + ' centred at ' + Math.round(x) + ',' + Math.round(y));
    continue;
  }
  const hit = document.elementFromPoint(x, y);
  if (!hit || !control.contains(hit)) {
    const owner = hit && hit.closest('button, input');
    problems.push('covered at its centre: ' + describe(control) + ' -> '
                  + (owner ? describe(owner) : hit ? hit.className || hit.tagName : 'nothing'));
  }
}
for (const selector of ['.player', '.score', '.first-service', '.finished-banner', '.partials',
                        '.topbar', '.viewpoint', '.start-form', '.big-score']) {
  for (const node of layer.querySelectorAll(selector)) {
    if (!shown(node)) continue;
    const r = node.getBoundingClientRect();
    if (r.left < -0.5 || r.right > width + 0.5) {
      problems.push('past an edge: ' + selector + ' spans x ' + Math.round(r.left) + '..' + Math.round(r.right));
    }
  }
}
return { count: controls.length, width, height, problems };
"""

QUICK_NAMES = ("María José Fernández", "Beatriz Müller")

# The situations of a quick match the sizes are tried in: how the program is put there, the sheet
# the page then shows (or none) and the cards it must show under the players.
SITUATIONS = {
    "start-form": dict(sheet="start", cards=()),
    "first-service": dict(sheet="", cards=(".first-service",)),
    "in-play": dict(sheet="", cards=(".partials",)),
    "match-end-banner": dict(sheet="", cards=(".finished-banner",)),
}

# label, CSS size, device pixels per CSS pixel, a phone (touch) or not, situation, may scroll.
# 683 x 384 is a 1366 x 768 laptop at 200 %; 206 x 457 a 412 x 915 phone at 200 % text size.
SIZES = [
    ("844x390", (844, 390), 3, True, "first-service", False),
    ("640x360", (640, 360), 2, True, "first-service", False),
    ("683x384-200pc", (683, 384), 2, False, "first-service", False),
    ("844x390", (844, 390), 3, True, "in-play", False),
    ("640x360", (640, 360), 2, True, "in-play", False),
    ("683x384-200pc", (683, 384), 2, False, "in-play", False),
    ("320x568", (320, 568), 2, True, "in-play", False),
    ("320x568", (320, 568), 2, True, "start-form", False),
    ("320x568", (320, 568), 2, True, "match-end-banner", False),
    ("206x457-200pc", (206, 457), 2, True, "start-form", True),
    ("206x457-200pc", (206, 457), 2, True, "in-play", True),
    ("206x457-200pc", (206, 457), 2, True, "match-end-banner", True),
]


def png_size(path):
    """Width and height of a PNG file, from its header."""
    with open(path, "rb") as image:
        header = image.read(24)
    return struct.unpack(">II", header[16:24])


class RemoteFitTest(WebTestCase):

    def open_phones(self, path):
        phones = {}
        for width, height in PHONES:
            browser = self.browser((width, height), mobile=True, scale=2)
            browser.open(self.target.url(path))
            phones["%dx%d" % (width, height)] = browser
        for browser in phones.values():
            wait_until(lambda: browser.has_class("#app", "is-online"), message="the remote online")
        return phones

    def to_top(self, phones):
        """The phones' users look at the score: each page scrolled to its top."""
        for browser in phones.values():
            browser.js("window.scrollTo(0, 0); document.body.scrollTop = 0;")

    def active_sheet(self, browser):
        return browser.js("return document.getElementById('app').dataset.activeSheet || ''")

    def settled(self, browser):
        return browser.js("return document.getAnimations().every((a) => a.playState !== 'running')")

    def check(self, phones, step, sheet="", cards=()):
        """Both phones show the step's sheet (or none) and its cards, each whole and clear of the
        bar without the user scrolling; every button of the reachable layer takes a tap at its
        centre; the console holds no error."""
        for size, browser in phones.items():
            with self.subTest(step=step, phone=size):
                wait_until(lambda: self.active_sheet(browser) == sheet
                           and all(browser.visible(card) for card in cards) and self.settled(browser),
                           message="%s on the %s phone" % (step, size))

                def placed():
                    places = browser.js(PLACES, list(cards) + (['.sheet.on'] if sheet else []))
                    limit = places["height"] if sheet else places["limit"]
                    return [node["selector"] for node in places["nodes"]
                            if node["height"] == 0 or node["top"] < -0.5 or node["bottom"] > limit + 0.5]
                problems = []
                try:
                    wait_until(lambda: not placed(), message="%s in view" % step)
                except AssertionError:
                    problems.append("not in view whole, clear of the bar: " + ", ".join(placed()))
                browser.screenshot("remote-fit-%s-%s" % (size, step))
                hits = browser.js(BUTTON_HITS)
                self.assertGreater(hits["count"], 0)
                problems += ["covered at its centre: " + miss for miss in hits["misses"]]
                problems += ["console: " + entry["message"] for entry in browser.driver.get_log("browser")
                             if entry["level"] == "SEVERE"]
                self.assertEqual(problems, [])

    def win_set(self):
        """Wins a set for the player who leads in sets (the remote's left one at 0-0) and confirms
        it. The points are sent from what "/remoteState" shows, as the page sends them: "/state" may
        still be the document of a moment ago, from before the players changed ends."""
        remote = wait_until(lambda: (lambda r: r if r["scoreLeft"] == r["scoreRight"] == 0 else None)(
            self.target.remote_state()), message="a set at 0-0")
        shown_left = remote["setsLeft"] >= remote["setsRight"]
        # The commands name the sides as the panel shows them, mirrored from the referee's chair.
        panel_left = shown_left != (remote["mode"] == "referee")
        for _ in range(11):
            self.target.command("addPoint" + ("Left" if panel_left else "Right"))
        score = "scoreLeft" if shown_left else "scoreRight"
        wait_until(lambda: self.target.remote_state()[score] == 11, message="the set's eleventh point")
        self.target.command("ackSetFinished")
        sets = lambda r: r["setsLeft"] + r["setsRight"]
        wait_until(lambda: sets(self.target.remote_state()) == sets(remote) + 1, message="the set confirmed")

    def test_quick_match_from_start_to_its_end(self):
        self.target.reset()
        phones = self.open_phones("/remote_quick.html")
        if self.active_sheet(next(iter(phones.values()))) != "start":
            self.skipTest("needs a program whose quick match has not started (or STATE_HOOK_URL)")
        self.check(phones, "start-form", sheet="start")

        self.to_top(phones)
        self.target.start_quick_match("Ana García", "Beatriz Müller")
        self.check(phones, "first-service", cards=[".first-service"])

        self.to_top(phones)
        self.target.command("setFirstServiceLeft")
        self.target.score_points(left=11)
        self.check(phones, "set-end", sheet="setEnd")

        self.target.command("ackSetFinished")
        self.win_set()
        self.win_set()
        self.check(phones, "match-end", sheet="match")

        self.to_top(phones)
        self.target.command("dismissMatchFinished")
        self.check(phones, "match-closed", cards=[".finished-banner"])

    def test_team_encounter_match_from_warm_up_to_its_end(self):
        self.needs_hook()
        self.target.reset(canWarmUp=True, **TEAM)
        phones = self.open_phones("/remote_team.html")
        self.check(phones, "warm-up-offered", cards=[".warmup-offer", ".first-service"])

        self.target.command("warmUp")
        self.check(phones, "warm-up", sheet="warmup")

        self.to_top(phones)
        self.target.command("startWarmedMatch")
        self.check(phones, "team-first-service", cards=[".first-service"])

        # The phone's own menu, the tallest sheet in the encounter's form with its match counts.
        for browser in phones.values():
            browser.click(".menu-button")
        self.check(phones, "menu", sheet="menu")
        for browser in phones.values():
            browser.click('[data-sheet="menu"] [data-action="closeMenu"]')

        self.target.command("setFirstServiceLeft")
        self.win_set()
        self.check(phones, "set-break", sheet="setBreak")

        self.target.command("beginSet")
        wait_until(lambda: not self.target.remote_state()["canBeginSet"], message="the second set begun")
        self.target.command("timeoutLeft")
        self.check(phones, "timeout", sheet="timeout")

        self.target.command("cancelTimeout")
        wait_until(lambda: not self.target.remote_state()["timeoutPopupVisible"], message="the timeout ended")
        self.win_set()
        wait_until(lambda: self.target.remote_state()["canBeginSet"], message="the second break")
        self.target.command("beginSet")
        wait_until(lambda: not self.target.remote_state()["canBeginSet"], message="the third set begun")
        self.win_set()
        self.check(phones, "team-match-end", sheet="match")


    def enter(self, situation):
        """Puts the program into one of SITUATIONS."""
        left, right = QUICK_NAMES
        if situation == "start-form":
            self.target.reset()
        elif situation == "first-service":
            self.target.reset()
            self.target.start_quick_match(left, right)
        elif situation == "in-play":
            # One set played, the second under way with two-digit points.
            self.target.reset()
            self.target.start_quick_match(left, right)
            self.target.command("setFirstServiceLeft")
            self.target.score_points(right=7)
            self.target.score_points(left=11)
            self.target.command("ackSetFinished")
            wait_until(lambda: (lambda s: s["scoreLeft"] == s["scoreRight"] == 0 and len(s["setHistory"]) == 1)(
                self.target.state()), message="the first set confirmed")
            self.target.score_points(left=10, right=9)
        elif situation == "match-end-banner":
            self.target.reset()
            self.target.start_quick_match(left, right)
            self.target.command("setFirstServiceLeft")
            for _ in range(3):
                self.win_set()
            self.target.command("dismissMatchFinished")
            wait_until(lambda: self.target.remote_state()["matchFinishPopupDismissed"],
                       message="the end-of-match sheet closed")

    def test_every_control_taps_where_it_is_drawn_at_each_size(self):
        """Held sideways, on the smallest phone and at 200 %: every control of the state on show
        takes a tap at its centre as the page opens, and none reaches past either edge."""
        self.needs_hook()
        browser = self.browser((390, 844), mobile=True, scale=2)
        entered = None
        for label, (width, height), scale, mobile, situation, may_scroll in SIZES:
            with self.subTest(size=label, situation=situation):
                if situation != entered:
                    # The page of the last situation goes first: its polls would meet the program
                    # being rebuilt, and that is no error of the next page.
                    browser.open("about:blank")
                    browser.driver.get_log("browser")
                    self.enter(situation)
                    entered = situation
                browser.emulate(width, height, scale, mobile)
                browser.open(self.target.url("/remote_quick.html"))
                expected = SITUATIONS[situation]
                wait_until(lambda: browser.has_class("#app", "is-online")
                           and self.active_sheet(browser) == expected["sheet"]
                           and all(browser.visible(card) for card in expected["cards"])
                           and self.settled(browser),
                           message="%s at %s" % (situation, label))
                shot = browser.screenshot("remote-size-%s-%s" % (label, situation))
                self.assertEqual(png_size(shot), (width * scale, height * scale), "the screenshot's size")
                taps = browser.js(TAPS_AS_OPENED, may_scroll)
                self.assertEqual((taps["width"], taps["height"]), (width, height), "the page's viewport")
                self.assertGreater(taps["count"], 0)
                problems = taps["problems"] + ["console: " + entry["message"]
                                               for entry in browser.driver.get_log("browser")
                                               if entry["level"] == "SEVERE"]
                self.assertEqual(problems, [])
