"""The phone remotes on small and tall phones: every question and large button that comes up is
brought into view whole, clear of the fixed bottom bar; a tap at the centre of any button reaches
that button; and the browser's console stays free of errors (an icon request refused included).

Both phones watch the same program while it goes through a match, as the club's phones do: each
step puts the program into its next situation with the commands a panel or a phone sends, and
both pages are checked once they show it."""
import os

from harness import WebTestCase, wait_until

PHONES = [(360, 640), (390, 844)]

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
const shown = (node) => {
  const r = node.getBoundingClientRect();
  if (r.width === 0 || r.height === 0) return false;
  for (let e = node; e && e.nodeType === 1; e = e.parentElement) {
    const s = getComputedStyle(e);
    if (s.display === 'none' || s.visibility === 'hidden' || Number(s.opacity) < 0.05) return false;
  }
  return true;
};
const describe = (node) => (node.dataset.action || node.dataset.cmd || node.dataset.mode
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
return {
  limit: bar.height > 0 ? bar.top : window.innerHeight,
  height: window.innerHeight,
  nodes: arguments[0].map((selector) => {
    const r = document.querySelector(selector).getBoundingClientRect();
    return { selector, top: r.top, bottom: r.bottom, height: r.height };
  }),
};
"""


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

