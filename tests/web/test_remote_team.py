"""The team-encounter remote's decisions, against the program: when it asks who serves first, when it
offers the warm-up and the next match, and what it says at 3-3 and once the encounter is decided.
A phone of 360 x 640, the smallest the club's referees use upright."""
import time

from harness import SHOWN_JS, WebTestCase, wait_until

PHONE = (360, 640)
LEFT = '.player[data-side="a"]'
RIGHT = '.player[data-side="b"]'

TEAMS = dict(appMode="teamMatch", teamLeft="CTT Velmora", teamRight="Clube Porto Norte")
NAMES = {"A": "Ana García", "B": "Lucía Pérez", "C": "Carla Ruiz",
         "X": "Inês Costa", "Y": "Marta Sousa", "Z": "Zoe Lima"}
ORDER = [("A", "Y"), ("B", "X"), ("C", "Z"), ("A", "X"), ("C", "Y"), ("B", "Z")]
WON_BY = {"left": [[11, 5], [11, 6], [11, 7]], "right": [[5, 11], [6, 11], [7, 11]]}


def played(*winners):
    """The encounter's first matches as "/state" lists them, won in turn by the sides named."""
    matches = []
    for (left, right), winner in zip(ORDER, winners):
        matches.append({"left": NAMES[left], "right": NAMES[right], "letterLeft": left, "letterRight": right,
                        "setsLeft": 3 if winner == "left" else 0, "setsRight": 3 if winner == "right" else 0,
                        "history": WON_BY[winner], "winner": winner})
    return matches


def match(number, **values):
    """Match `number` of the order with its players on the scoreboard."""
    left, right = ORDER[number - 1]
    return dict(TEAMS, matchNumber=number, letterLeft=left, letterRight=right,
                playerLeft=NAMES[left], playerRight=NAMES[right], **values)


SIXTH_TIED = ("left", "right", "left", "right", "left", "right")
SIXTH_DECIDED = ("left", "right", "left", "left", "right", "left")

# The page's situations: how the program is put there, the dismissal of the end-of-match sheet or
# not, and what the page must then show (its sheet, or none), offer and say. "words" are texts the page must show; every other
# encounter sentence must not show.
STATES = [
    ("no-players", dict(TEAMS, appMode="resume", matchNumber=1, canWarmUp=True), False,
     dict(sheet="", first_service=False, warm_up=True, next_match=False, words=())),
    ("warm-up-running", match(1, intermedioMode="warmup"), False,
     dict(sheet="warmup", first_service=False, warm_up=False, next_match=False, words=())),
    ("players-inserted", match(1, canWarmUp=True), False,
     dict(sheet="", first_service=True, warm_up=True, next_match=False, words=())),
    ("match-finished", match(2, setHistory=WON_BY["left"], encounterMatches=played("left", "left"),
                             matchLeft=2, matchRight=0, canWarmUp=True), False,
     dict(sheet="match", first_service=False, warm_up=True, next_match=True, words=())),
    ("match-finished-closed", match(2, setHistory=WON_BY["left"], encounterMatches=played("left", "left"),
                                    matchLeft=2, matchRight=0, canWarmUp=True), True,
     dict(sheet="", first_service=False, warm_up=True, next_match=False, words=())),
    ("three-all", match(6, setHistory=WON_BY["right"], encounterMatches=played(*SIXTH_TIED),
                        matchLeft=3, matchRight=3, canWarmUp=False), False,
     dict(sheet="match", first_service=False, warm_up=False, next_match=False,
          words=("Encuentro empatado 3–3", "Se decide en el ordenador"))),
    ("three-all-closed", match(6, setHistory=WON_BY["right"], encounterMatches=played(*SIXTH_TIED),
                               matchLeft=3, matchRight=3, canWarmUp=False), True,
     dict(sheet="", first_service=False, warm_up=False, next_match=False,
          words=("Encuentro empatado 3–3", "Se decide en el ordenador"))),
    ("encounter-decided", match(6, setHistory=WON_BY["left"], encounterMatches=played(*SIXTH_DECIDED),
                                matchLeft=4, matchRight=2, canWarmUp=False), False,
     dict(sheet="match", first_service=False, warm_up=False, next_match=False,
          words=("Fin del encuentro", "Gana CTT Velmora", "4 – 2", "Último partido: gana Lucía Pérez 3–0"))),
    ("encounter-decided-closed", match(6, setHistory=WON_BY["left"], encounterMatches=played(*SIXTH_DECIDED),
                                       matchLeft=4, matchRight=2, canWarmUp=False), True,
     dict(sheet="", first_service=False, warm_up=False, next_match=False,
          words=("Fin del encuentro", "Gana CTT Velmora", "4–2"))),
]
ENCOUNTER_SENTENCES = ("Encuentro empatado", "Se decide en el ordenador", "Fin del encuentro")

# What the layer a tap reaches (the open sheet, or the page) offers.
OFFERS = """
const app = document.getElementById('app');
const sheet = app.classList.contains('has-sheet') ? document.querySelector('.sheet.on') : null;
const layer = sheet || app;
""" + SHOWN_JS + """const shownHere = (node) => node && layer.contains(node) && shown(node);
const any = (selector) => [...document.querySelectorAll(selector)].some(shownHere);
return {
  sheet: app.dataset.activeSheet || '',
  first_service: any('.first-service'),
  warm_up: any('[data-action="warmUp"]'),
  next_match: any('[data-action="ackMatchFinished"]'),
  text: layer.innerText.replace(/\\s+/g, ' ').toLowerCase(),
};
"""


class RemoteTeamTest(WebTestCase):

    def setUp(self):
        self.needs_hook()
        if self.target.is_mock:
            self.skipTest("an encounter's states are the program's own: the mock plays no encounter")

    def open_phone(self):
        browser = self.browser(PHONE, mobile=True, scale=2)
        browser.open(self.target.url("/remote_team.html"))
        wait_until(lambda: browser.has_class("#app", "is-online"), message="the remote online")
        return browser

    def settled(self, browser):
        return browser.js("return document.getAnimations().every((a) => a.playState !== 'running')")

    def test_what_the_page_offers_in_each_state(self):
        browser = None
        for name, values, dismissed, expected in STATES:
            with self.subTest(state=name):
                self.target.reset(**values)
                if dismissed:
                    self.target.command("dismissMatchFinished")
                    wait_until(lambda: self.target.remote_state()["matchFinishPopupDismissed"],
                               message="the end-of-match sheet closed")
                if browser is None:
                    browser = self.open_phone()
                # Every state is read from a page that follows the program into it, as a phone
                # left open does.
                wanted = {key: expected[key] for key in ("sheet", "first_service", "warm_up", "next_match")}

                def offers():
                    found = browser.js(OFFERS)
                    return found if ({key: found[key] for key in wanted} == wanted
                                     and all(w.lower() in found["text"] for w in expected["words"])
                                     and self.settled(browser)) else None
                try:
                    found = wait_until(offers, timeout=4, message=name)
                except AssertionError:
                    found = browser.js(OFFERS)
                browser.screenshot("remote-team-%s" % name)
                self.assertEqual({key: found[key] for key in wanted}, wanted)
                # Compared as read, whatever a style's capitals.
                for words in expected["words"]:
                    self.assertIn(words.lower(), found["text"])
                for sentence in ENCOUNTER_SENTENCES:
                    if not any(sentence in words for words in expected["words"]):
                        self.assertNotIn(sentence.lower(), found["text"])
                # A poll that meets the program being rebuilt between two states fails on its
                # connection, refused or dropped; that is no error of the page.
                self.assertEqual([entry["message"] for entry in browser.driver.get_log("browser")
                                  if entry["level"] == "SEVERE" and "ERR_CONNECTION" not in entry["message"]
                                  and "ERR_SOCKET_NOT_CONNECTED" not in entry["message"]], [])

    def test_a_match_finished_from_the_phone_then_the_next_warm_up(self):
        """The last point, the match's confirmation and the next match's warm-up, all from the
        phone: the overlay then presents the next match's players."""
        self.target.reset(**match(3, setHistory=[[11, 5], [11, 6]], matchState="inProgress",
                                  encounterMatches=played("left", "right"), matchLeft=1, matchRight=1))
        self.target.score_points(left=10)
        browser = self.open_phone()
        carla = LEFT if browser.text(LEFT + " .name") == "Carla Ruiz" else RIGHT
        wait_until(lambda: browser.text(carla + " .score") == "10", message="Carla at 10 on the phone")

        browser.click(carla + " .point-add")
        wait_until(lambda: browser.js("return document.getElementById('app').dataset.activeSheet") == "setEnd",
                   message="the end-of-match question")
        time.sleep(0.4)  # the sheet slides in
        browser.click('[data-sheet="setEnd"] .confirm-set')
        wait_until(lambda: browser.js(OFFERS)["warm_up"], message="the warm-up offered after the match")
        self.assertEqual(self.target.state()["matchWinner"], "left")
        time.sleep(0.4)
        browser.screenshot("remote-team-next-warm-up-offered")

        browser.click('.sheet.on [data-action="warmUp"]')
        wait_until(lambda: self.target.state()["intermedioMode"] == "warmup", message="the warm-up on the overlay")
        state = self.target.state()
        # The fourth match of the order, A-X, is presented.
        self.assertEqual((state["playerLeft"], state["playerRight"]), (NAMES["A"], NAMES["X"]))
        self.assertEqual(state["matchNumber"], 4)
        wait_until(lambda: browser.js("return document.getElementById('app').dataset.activeSheet") == "warmup",
                   message="the warm-up sheet on the phone")
        self.assertIn(NAMES["A"], browser.text(".warmup-names"))

    def test_first_service_asked_at_once_after_a_warm_up_ended(self):
        """The warm-up ended before its time keeps its screen on the overlay until the first
        service; a page opened then asks the question at once, with no warm-up sheet over it."""
        self.target.reset(**match(1, canWarmUp=True))
        self.target.command("warmUpOrStart")
        wait_until(lambda: self.target.remote_state()["isWarmingUp"], message="the warm-up running")
        self.target.command("startWarmedMatch")
        browser = self.browser(PHONE, mobile=True, scale=2)
        browser.open(self.target.url("/remote_team.html"))
        # Read on the page's own clock, from the start of its load.
        hittable = SHOWN_JS + """
const choice = document.querySelector('.fs-choice[data-side="a"]');
if (!shown(choice)) return null;
const r = choice.getBoundingClientRect();
const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
return hit && choice.contains(hit) ? performance.now() : null;
"""
        at = wait_until(lambda: browser.js(hittable), interval=0.05, message="the first-service question")
        browser.screenshot("remote-team-first-service-after-warm-up")
        self.assertEqual(browser.js("return document.getElementById('app').dataset.activeSheet"), "")
        self.assertLess(at, 1000, "the question hittable %d ms after the page began to load" % at)

    def test_team_codes_whole_on_a_narrow_strip(self):
        """Where the encounter strip holds its row alone in one line, the team codes stay whole and
        the match label gives way."""
        self.target.reset(**dict(match(1), teamLeft="Mowbray Mariners", teamRight="Wimbledon TT"))
        browser = self.browser(PHONE, mobile=True, scale=2)
        # label, CSS size (a 390 x 844 phone at 150 %, a 412 x 915 one at 200 %, a phone sideways),
        # device pixels per CSS pixel.
        for label, (width, height), scale in [("390x844-150pc", (260, 563), 3),
                                              ("412x915-200pc", (206, 457), 2),
                                              ("640x360", (640, 360), 2)]:
            with self.subTest(size=label):
                browser.emulate(width, height, scale, True)
                browser.open(self.target.url("/remote_team.html"))
                wait_until(lambda: browser.has_class("#app", "is-online") and browser.text(".es-match"),
                           message="the strip")
                time.sleep(0.6)  # the page's own scroll to the cards that appeared
                browser.js("window.scrollTo(0, 0)")
                browser.screenshot("remote-team-strip-%s" % label)
                # Whole: the text's own width, to the fraction of a pixel, fits in its box.
                strip = browser.js("""
const part = (n) => {
  const box = n.getBoundingClientRect();
  const range = document.createRange();
  range.selectNodeContents(n);
  return { text: n.textContent, whole: range.getBoundingClientRect().width <= box.width + 0.01,
           left: box.left, right: box.right };
};
return [...document.querySelectorAll('.encounter-strip > *')].map(part);""")
                self.assertEqual([(part["text"], part["whole"]) for part in strip[:3]],
                                 [("WIM", True), ("0–0", True), ("MOW", True)], strip)
                self.assertEqual(strip[3]["text"], "Partido 1 de 6")
                for part in strip:
                    self.assertGreaterEqual(part["left"], 0, strip)
                    self.assertLessEqual(part["right"], width, strip)
