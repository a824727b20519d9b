#!/usr/bin/python3
"""A stand-in for the program's local server, for developing and testing the web pages.

It serves resources/web under the server's routes (the pages by their paths, style sheets, i18n.js,
the language rewrite of <html lang="es">), checks the access code on every path the real server
protects, and answers "/state", "/remoteState" and "/slides" from a small simulation of a match that
the command paths drive (points, sets awaiting confirmation, service, timeouts, cards, quick-match
start, viewpoint). It records every command it receives.

Test hooks, which the real server does not have (all under /__mock/):
  GET  /__mock/ping              200 "mock"
  GET  /__mock/commands          the command targets received, oldest first, as a JSON list
  POST /__mock/state             the state hook of the browser tests: merges a JSON object into the
                                 simulation; keys are those of "/state" and "/remoteState" (for
                                 example {"intermedioMode": "set"}), plus "__reset": true (back to
                                 the starting state, commands forgotten) and "__code": "123456"
                                 (a new access code, as a relaunch makes)

Usage: mock_server.py [--port N] [--code 246810] [--lang es] [--root resources/web]
Prints "PORT <n>" on its first line once it listens (port 0 picks a free one).
"""
import argparse
import json
import pathlib
import re
import secrets
import struct
import sys
import threading
import time
import unicodedata
import urllib.parse
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

ROOT = pathlib.Path(__file__).resolve().parents[2] / "resources" / "web"

PUBLIC_PATHS = {
    "/obs", "/overlay", "/state", "/remoteState", "/intermedio", "/intermedioSet",
    "/intermedioPartido", "/intermedioTimeoutLeft", "/intermedioTimeoutRight", "/logoLeft",
    "/logoRight", "/logoEvent", "/slides", "/slide",
}
PAGES = {
    "/obs": "obs", "/overlay": "overlay", "/intermedio": "intermedio",
    "/intermedioSet": "intermedio", "/intermedioPartido": "intermedio",
    "/intermedioTimeoutLeft": "intermedio", "/intermedioTimeoutRight": "intermedio",
    "/remote_quick.html": "remote_quick", "/remote_team.html": "remote_team",
}
COMMANDS = [
    "addPointLeft", "subtractPointLeft", "addPointRight", "subtractPointRight", "addMatchLeft",
    "subtractMatchLeft", "addMatchRight", "subtractMatchRight", "changeService", "changeViews",
    "setFirstServiceLeft", "setFirstServiceRight", "timeoutLeft", "timeoutRight", "cancelTimeout",
    "yellowCardLeft", "yellowCardRight", "redCardLeft", "redCardRight", "clearCards", "resetScore",
    "resetSets", "ackSetFinished", "ackMatchFinished", "dismissMatchFinished", "resetQuickKeepNames",
    "resetQuickMatchAll", "cancelQuickMatch", "toggleSlides", "beginSet", "warmUp",
    "startWarmedMatch", "warmUpOrStart", "confirmOrBeginSet",
]


# ---------------------------------------------------------------- images without any library

def png(width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def crest(primary, secondary):
    def pixel(x, y):
        u, v = (x - 64) / 64.0, y / 128.0
        inside = abs(u) < 0.86 - max(0.0, v - 0.55) * 1.7 and 0.06 < v < 0.97
        if not inside:
            return (0, 0, 0, 0)
        edge = abs(u) > 0.74 - max(0.0, v - 0.55) * 1.7 or v < 0.12
        if edge:
            return (255, 255, 255, 255)
        stripe = int((u + 1) * 3) % 2 == 0
        return (*(primary if stripe else secondary), 255)
    return png(128, 128, pixel)


def event_logo():
    def pixel(x, y):
        dx, dy = x - 96, y - 96
        r = (dx * dx + dy * dy) ** 0.5
        if r > 92:
            return (0, 0, 0, 0)
        if r > 80:
            return (27, 163, 193, 255)
        if r > 70:
            return (255, 255, 255, 255)
        if abs(dx) < 14 or abs(dy) < 14:
            return (11, 37, 69, 255)
        return (27, 163, 193, 255)
    return png(192, 192, pixel)


def slide(hue):
    def pixel(x, y):
        band = (x // 40 + y // 40) % 2
        base = [int(c * (0.55 + 0.45 * x / 480)) for c in hue]
        if 60 < y < 210 and 80 < x < 400:
            return (255, 255, 255, 235) if band else (240, 240, 240, 235)
        return (*base, 255)
    return png(480, 270, pixel)


# ---------------------------------------------------------------- the simulated match

def set_winner(left, right, target):
    high = max(left, right)
    if high >= target and abs(left - right) >= 2:
        return "left" if left > right else "right"
    return None


def team_code(name):
    folded = unicodedata.normalize("NFKD", name)
    letters = [c for c in folded if c.isalpha()]
    return "".join(letters[:3]).upper()


ORDER = [("A", "Y"), ("B", "X"), ("C", "Z"), ("A", "X"), ("C", "Y"), ("B", "Z")]


def encounter_matches(v):
    """Every match of the encounter order, as the program lists them: the played ones as given,
    the others without a result. Outside a team encounter there is no list."""
    if v["appMode"] == "quickMatch":
        return []
    matches = list(v["encounterMatches"])
    abc_left = not v["letterLeft"] or v["letterLeft"] in "ABC"
    for abc, xyz in ORDER[len(matches):]:
        left, right = (abc, xyz) if abc_left else (xyz, abc)
        matches.append({"left": "", "right": "", "letterLeft": left, "letterRight": right,
                        "setsLeft": 0, "setsRight": 0, "history": [], "winner": ""})
    return matches


def country_flag(code):
    return "".join(chr(ord(c) + 127397) for c in code.upper() if "A" <= c <= "Z")


class Simulation:
    """Just enough of the engine, panel and model to drive the pages from commands."""

    def __init__(self):
        self.lock = threading.RLock()
        self.reset()

    def reset(self):
        with self.lock:
            self.v = {
                # panel and model
                "lang": "es", "mode": "referee", "swapped": False, "swapAtNextSet": False,
                "appMode": "quickMatch", "panelShown": False,
                "quickMatchStarted": False, "matchFinishPopupDismissed": False,
                "showFirstServicePopup": False, "timeoutPopupVisible": False,
                "teamLeft": "Local", "teamRight": "Visitante", "teamCodeLeft": "", "teamCodeRight": "",
                "playerLeft": "Jugador Local", "playerRight": "Jugador Visitante",
                "matchLeft": 0, "matchRight": 0, "intermedioMode": "hidden", "setBreakSeconds": 0,
                "warmUpSeconds": 0, "warmUpRunning": False, "canWarmUp": False,
                "ads": False, "adCorner": "abajoDer", "adBackground": 0, "adCornerScale": 100,
                "lastMatch": None, "encounterMatches": [], "matchNumber": 1, "matchTotal": 6,
                "letterLeft": "", "letterRight": "", "overlayEnabled": True,
                "showIntermedioMatchScore": True, "showStartScreen": False,
                "startScreenStyle": "ettu", "startScreenTitle": "INICIO DE PARTIDO",
                "startScreenSubtitle": "", "startScreenTime": "", "startScreenPhase": "",
                "startScreenAccent": "#1BA3C1", "startScreenShowLogo": True,
                "timeoutLeft": False, "timeoutRight": False, "timeoutSide": "",
                "timeoutSecondsRemaining": 60, "yellowCardsLeft": 0, "yellowCardsRight": 0,
                "redCardLeft": False, "redCardRight": False, "overlayColorMode": "default",
                "overlayBackground": "#0D111A", "overlayInk": "#F4F6FB", "overlayStyle": "cristal",
                "badgeMode": "crest", "flagCountryLeft": "ES", "flagCountryRight": "PT",
                "shirtLeft": "#D7263D", "shirtRight": "#1B6CF2", "bestOf": 5,
                "slides": ["promo-1.png", "promo-2.png"], "slideSeconds": 8,
                # engine
                "pointsToWin": 11, "scoreLeft": 0, "scoreRight": 0, "setsLeft": 0, "setsRight": 0,
                "history": [], "pending": None, "winner": "", "matchState": "notStarted",
                "startingServer": "left", "currentServer": "left",
            }
            self.commands = []
            self.pending_hide = None
            self.timeout_started = None

    # -- helpers --------------------------------------------------------------------------
    def mapped(self, side):
        if not self.v["swapped"]:
            return side
        return "right" if side == "left" else "left"

    def sets_needed(self):
        return self.v["bestOf"] // 2 + 1

    def recompute_server(self):
        v = self.v
        total = v["scoreLeft"] + v["scoreRight"]
        deuce = v["scoreLeft"] >= v["pointsToWin"] - 1 and v["scoreRight"] >= v["pointsToWin"] - 1
        # Two services each, then one each once both sides stand one point short.
        turns = (v["pointsToWin"] - 1) + (total - 2 * (v["pointsToWin"] - 1)) if deuce else total // 2
        starting = v["startingServer"]
        v["currentServer"] = starting if turns % 2 == 0 else ("right" if starting == "left" else "left")

    def show(self, mode, seconds=None):
        self.v["intermedioMode"] = mode
        token = object()
        self.pending_hide = token
        if seconds:
            def hide():
                with self.lock:
                    if self.pending_hide is token:
                        self.v["intermedioMode"] = "hidden"
            threading.Timer(seconds, hide).start()

    def start_match(self, server):
        v = self.v
        v.update(scoreLeft=0, scoreRight=0, setsLeft=0, setsRight=0, history=[], pending=None,
                 winner="", matchState="inProgress", startingServer=server, currentServer=server,
                 matchFinishPopupDismissed=False, showFirstServicePopup=False, warmUpSeconds=0,
                 warmUpRunning=False)
        v["intermedioMode"] = "hidden"

    def reset_session(self):
        v = self.v
        v.update(scoreLeft=0, scoreRight=0, setsLeft=0, setsRight=0, history=[], pending=None,
                 winner="", matchState="notStarted", startingServer="left", currentServer="left",
                 playerLeft="", playerRight="", pointsToWin=11, bestOf=5)
        self.clear_cards()

    def clear_cards(self):
        self.v.update(yellowCardsLeft=0, yellowCardsRight=0, redCardLeft=False, redCardRight=False,
                      timeoutLeft=False, timeoutRight=False)
        self.cancel_timeout()

    def cancel_timeout(self):
        v = self.v
        v.update(timeoutSide="", timeoutSecondsRemaining=60, timeoutPopupVisible=False)
        self.timeout_started = None
        if v["intermedioMode"] == "timeout":
            v["intermedioMode"] = "hidden"

    def confirm_set(self):
        v = self.v
        pending = v["pending"]
        if not pending:
            return
        v["history"].append(pending["score"])
        key = "setsLeft" if pending["winner"] == "left" else "setsRight"
        v[key] += 1
        v["pending"] = None
        if v[key] >= self.sets_needed():
            v["winner"] = pending["winner"]
            v["matchState"] = "finished"
            self.show("match")
            return
        v["scoreLeft"] = v["scoreRight"] = 0
        v["startingServer"] = "right" if v["startingServer"] == "left" else "left"
        self.recompute_server()
        # The players change ends after every set but the last: at once in a quick match, when
        # the next set starts after an encounter's set break.
        if v["appMode"] == "quickMatch":
            v["matchState"] = "inProgress"
            v["swapped"] = not v["swapped"]
            self.show("set", 8)
        else:
            v["matchState"] = "betweenSets"
            v["setBreakSeconds"] = 60
            v["swapAtNextSet"] = True
            self.show("set")

    # -- commands -------------------------------------------------------------------------
    def command(self, target):
        with self.lock:
            self.commands.append(target)
            path, _, query = target.partition("?")
            name = path.strip("/")
            params = {}
            for piece in query.split("&"):
                key, sep, value = piece.partition("=")
                if key and sep and value and key not in params:
                    params[key] = urllib.parse.unquote(value)
            handler = getattr(self, "cmd_" + name, None)
            if handler:
                handler(params)

    def add_point(self, side):
        v = self.v
        if v["matchState"] != "inProgress" or v["winner"] or v["pending"]:
            return
        v["score" + side.capitalize()] += 1
        self.recompute_server()
        won = set_winner(v["scoreLeft"], v["scoreRight"], v["pointsToWin"])
        if won:
            v["pending"] = {"winner": won, "score": [v["scoreLeft"], v["scoreRight"]]}
            v["matchState"] = "betweenSets"

    def first_service(self, shown_side):
        v = self.v
        fresh = v["matchState"] == "notStarted" or (
            v["matchState"] == "inProgress" and v["scoreLeft"] + v["scoreRight"] == 0 and not v["history"])
        # A match is never started for nobody.
        players = bool(v["playerLeft"].strip()) and bool(v["playerRight"].strip())
        if fresh and players:
            self.start_match(self.mapped(shown_side))

    def cmd_addPointLeft(self, _):
        self.first_service("left") if self.v["showFirstServicePopup"] else self.add_point(self.mapped("left"))

    def cmd_addPointRight(self, _):
        self.first_service("right") if self.v["showFirstServicePopup"] else self.add_point(self.mapped("right"))

    def subtract(self, side):
        v = self.v
        if v["matchState"] in ("inProgress", "betweenSets") and not v["winner"]:
            key = "score" + side.capitalize()
            # While a won set waits, a -1 for its winner takes the winning point back and
            # reopens the set; one for the other side changes nothing.
            if v["pending"]:
                if v["pending"]["winner"] == side:
                    v["pending"] = None
                    v["matchState"] = "inProgress"
                    v[key] = max(0, v[key] - 1)
                    self.recompute_server()
                return
            v[key] = max(0, v[key] - 1)
            self.recompute_server()

    def cmd_subtractPointLeft(self, _):
        self.subtract(self.mapped("left"))

    def cmd_subtractPointRight(self, _):
        self.subtract(self.mapped("right"))

    def cmd_setFirstServiceLeft(self, _):
        self.first_service("left")

    def cmd_setFirstServiceRight(self, _):
        self.first_service("right")

    def cmd_changeService(self, _):
        v = self.v
        v["startingServer"] = "right" if v["startingServer"] == "left" else "left"
        self.recompute_server()

    def cmd_changeViews(self, _):
        self.v["swapped"] = not self.v["swapped"]

    def encounter_decided(self):
        v = self.v
        ml, mr = v["matchLeft"], v["matchRight"]
        return v["appMode"] in ("teamMatch", "resume") and max(ml, mr) >= 4 and ml != mr

    # A decided encounter keeps the count that decided it: the count commands are held.
    def change_count(self, key, step):
        if not self.encounter_decided():
            self.v[key] = max(0, self.v[key] + step)

    def cmd_addMatchLeft(self, _):
        self.change_count("matchLeft", 1)

    def cmd_addMatchRight(self, _):
        self.change_count("matchRight", 1)

    def cmd_subtractMatchLeft(self, _):
        self.change_count("matchLeft", -1)

    def cmd_subtractMatchRight(self, _):
        self.change_count("matchRight", -1)

    def cmd_ackSetFinished(self, _):
        self.confirm_set()

    def cmd_confirmOrBeginSet(self, _):
        if self.v["pending"]:
            self.confirm_set()
        else:
            self.cmd_beginSet(None)

    def cmd_beginSet(self, _):
        v = self.v
        if v["matchState"] == "betweenSets" and not v["pending"] and not v["winner"] and v["history"]:
            v["matchState"] = "inProgress"
            v["setBreakSeconds"] = 0
            v["intermedioMode"] = "hidden"
            if v["swapAtNextSet"]:
                v["swapAtNextSet"] = False
                v["swapped"] = not v["swapped"]

    def timeout(self, shown_side):
        v = self.v
        side = self.mapped(shown_side)
        key = "timeout" + side.capitalize()
        if v[key]:
            return
        v[key] = True
        v.update(timeoutSide=side, timeoutSecondsRemaining=60, timeoutPopupVisible=True)
        self.timeout_started = time.monotonic()
        token = object()
        self.pending_hide = token

        def later():
            with self.lock:
                if self.pending_hide is token and v["timeoutSide"]:
                    v["intermedioMode"] = "timeout"
        threading.Timer(3, later).start()

    def cmd_timeoutLeft(self, _):
        self.timeout("left")

    def cmd_timeoutRight(self, _):
        self.timeout("right")

    def cmd_cancelTimeout(self, _):
        self.cancel_timeout()

    def yellow(self, shown_side):
        side = self.mapped(shown_side).capitalize()
        if self.v["yellowCards" + side] < 2:
            self.v["yellowCards" + side] += 1
            if self.v["yellowCards" + side] == 2:
                self.v["redCard" + side] = True

    def cmd_yellowCardLeft(self, _):
        self.yellow("left")

    def cmd_yellowCardRight(self, _):
        self.yellow("right")

    def cmd_redCardLeft(self, _):
        self.v["redCard" + self.mapped("left").capitalize()] = True

    def cmd_redCardRight(self, _):
        self.v["redCard" + self.mapped("right").capitalize()] = True

    def cmd_clearCards(self, _):
        self.clear_cards()

    def cmd_resetScore(self, _):
        v = self.v
        v.update(scoreLeft=0, scoreRight=0, pending=None, winner="")
        if v["matchState"] == "betweenSets":
            v["matchState"] = "inProgress"
        self.recompute_server()

    def cmd_resetSets(self, _):
        # The match starts again with neither timeout used and none running.
        self.v.update(timeoutLeft=False, timeoutRight=False)
        self.cancel_timeout()
        self.start_match(self.v["startingServer"])

    def cmd_startQuickMatch(self, params):
        left = params.get("left", "").strip()
        right = params.get("right", "").strip()
        if not left or not right:
            return
        v = self.v
        # An encounter under way (a match played or in play, not decided) is not replaced.
        ml, mr = v["matchLeft"], v["matchRight"]
        if (v["appMode"] in ("teamMatch", "resume") and max(ml, mr) < 4
                and (ml + mr > 0 or v["matchState"] != "notStarted")):
            return
        # As the home screen's start: the panel comes up with the match.
        v["appMode"] = "quickMatch"
        v["panelShown"] = True
        self.reset_session()
        v["playerLeft"], v["playerRight"] = left, right
        self.start_match("left")
        v["quickMatchStarted"] = True

    def cmd_resetQuickKeepNames(self, _):
        v = self.v
        names = v["playerLeft"], v["playerRight"]
        self.reset_session()
        v["playerLeft"], v["playerRight"] = names
        self.start_match("left")
        v["quickMatchStarted"] = True

    def cmd_resetQuickMatchAll(self, _):
        self.reset_session()
        self.v.update(quickMatchStarted=False, intermedioMode="hidden")

    def cmd_cancelQuickMatch(self, params):
        self.cmd_resetQuickMatchAll(params)

    def cmd_dismissMatchFinished(self, _):
        self.v["matchFinishPopupDismissed"] = True

    def cmd_ackMatchFinished(self, params):
        if self.v["appMode"] == "quickMatch":
            self.cmd_resetQuickMatchAll(params)
        else:
            v = self.v
            v["matchNumber"] = min(v["matchNumber"] + 1, v["matchTotal"])
            self.reset_session()
            v["canWarmUp"] = True

    def cmd_toggleSlides(self, _):
        v = self.v
        if v["slides"] and v["intermedioMode"] != "inicioPartido":
            if not v["ads"]:
                v["overlayEnabled"] = True
            v["ads"] = not v["ads"]

    def cmd_warmUp(self, _):
        v = self.v
        if v["canWarmUp"] and v["intermedioMode"] != "warmup":
            v.update(intermedioMode="warmup", warmUpSeconds=120, warmUpRunning=True)

    def cmd_startWarmedMatch(self, _):
        v = self.v
        # The warm-up screen stays up, its countdown stopped, until the first service is chosen.
        if v["intermedioMode"] == "warmup":
            v.update(warmUpRunning=False, showFirstServicePopup=True)

    def cmd_warmUpOrStart(self, params):
        if self.v["intermedioMode"] == "warmup":
            self.cmd_startWarmedMatch(params)
        else:
            self.cmd_warmUp(params)

    def cmd_setRemoteModeReferee(self, _):
        self.v["mode"] = "referee"

    def cmd_setRemoteModeNormal(self, _):
        self.v["mode"] = "normal"

    # -- clocks ---------------------------------------------------------------------------
    def tick(self):
        with self.lock:
            v = self.v
            if v["timeoutSide"] and v["timeoutSecondsRemaining"] > 0:
                v["timeoutSecondsRemaining"] -= 1
                if v["timeoutSecondsRemaining"] == 0:
                    self.cancel_timeout()
            if v["setBreakSeconds"] > 0:
                v["setBreakSeconds"] -= 1
                if v["setBreakSeconds"] == 0:
                    self.cmd_beginSet(None)
            if v["warmUpRunning"] and v["warmUpSeconds"] > 0 and v["intermedioMode"] == "warmup":
                v["warmUpSeconds"] -= 1
                if v["warmUpSeconds"] == 0:
                    self.cmd_startWarmedMatch(None)

    # -- documents ------------------------------------------------------------------------
    def patch(self, values):
        with self.lock:
            for key, value in values.items():
                if key == "setHistory":
                    self.v["history"] = value
                elif key == "isMatchInProgress":
                    self.v["quickMatchStarted"] = value
                elif key == "warmUpSeconds":
                    self.v.update(warmUpSeconds=value, warmUpRunning=value > 0)
                elif key == "matchWinner":
                    self.v["winner"] = value
                    if value:
                        self.v["matchState"] = "finished"
                else:
                    self.v[key] = value

    def alert(self):
        v = self.v
        if v["matchState"] != "inProgress" or v["winner"] or v["pending"]:
            return "", ""
        left, right, target = v["scoreLeft"], v["scoreRight"], v["pointsToWin"]
        if set_winner(left, right, target):
            return "", ""
        for side, mine, theirs in (("left", left, right), ("right", right, left)):
            if mine > theirs and mine >= target - 1:
                sets = v["sets" + side.capitalize()]
                kind = "set" if sets + 1 < self.sets_needed() else "match"
                return kind, side
        return "", ""

    def state(self):
        with self.lock:
            v = self.v
            pending = v["pending"]
            history = list(v["history"]) + ([pending["score"]] if pending else [])
            if pending:
                last_winner = pending["winner"]
            elif v["history"]:
                last = v["history"][-1]
                last_winner = "left" if last[0] > last[1] else "right" if last[1] > last[0] else ""
            else:
                last_winner = ""
            slots = {"left": [""] * 7, "right": [""] * 7}
            for i, (a, b) in enumerate(v["history"][:7]):
                slots["left"][i], slots["right"][i] = str(a), str(b)
            alert, alert_side = self.alert()
            team = v["appMode"] != "quickMatch"
            return {
                "lang": v["lang"], "setHistory": history, "lastSetWinner": last_winner,
                "setsAfterLeft": v["setsLeft"] + (1 if pending and pending["winner"] == "left" else 0),
                "setsAfterRight": v["setsRight"] + (1 if pending and pending["winner"] == "right" else 0),
                "teamLeft": v["teamLeft"], "teamRight": v["teamRight"],
                "codeLeft": v["teamCodeLeft"].strip().upper() or team_code(v["teamLeft"]),
                "codeRight": v["teamCodeRight"].strip().upper() or team_code(v["teamRight"]),
                "playerLeft": v["playerLeft"], "playerRight": v["playerRight"],
                "scoreLeft": v["scoreLeft"], "scoreRight": v["scoreRight"],
                "setsLeft": v["setsLeft"], "setsRight": v["setsRight"],
                "matchLeft": v["matchLeft"], "matchRight": v["matchRight"],
                "intermedioMode": v["intermedioMode"], "setBreakSeconds": v["setBreakSeconds"],
                "swapped": v["swapped"], "ads": v["ads"], "adCorner": v["adCorner"],
                "adBackground": max(0, min(100, v["adBackground"])),
                "adCornerScale": max(50, min(180, v["adCornerScale"])),
                "lastMatch": v["lastMatch"], "encounterMatches": encounter_matches(v),
                "matchNumber": v["matchNumber"], "matchTotal": v["matchTotal"],
                "letterLeft": v["letterLeft"] if team else "",
                "letterRight": v["letterRight"] if team else "",
                "overlayEnabled": v["overlayEnabled"],
                "showIntermedioMatchScore": v["showIntermedioMatchScore"],
                "startScreenStyle": v["startScreenStyle"], "startScreenTitle": v["startScreenTitle"],
                "startScreenSubtitle": v["startScreenSubtitle"], "startScreenTime": v["startScreenTime"],
                "startScreenPhase": v["startScreenPhase"], "startScreenAccent": v["startScreenAccent"],
                "startScreenShowLogo": v["startScreenShowLogo"],
                "timeoutLeft": v["timeoutLeft"], "timeoutRight": v["timeoutRight"],
                "timeoutSide": v["timeoutSide"], "timeoutSecondsRemaining": v["timeoutSecondsRemaining"],
                "yellowCardsLeft": v["yellowCardsLeft"], "yellowCardsRight": v["yellowCardsRight"],
                "redCardLeft": v["redCardLeft"], "redCardRight": v["redCardRight"],
                "service": "Izquierda" if v["currentServer"] == "left" else "Derecha",
                "overlayColorMode": v["overlayColorMode"], "overlayBackground": v["overlayBackground"],
                "overlayInk": v["overlayInk"], "overlayStyle": v["overlayStyle"],
                "badgeMode": v["badgeMode"], "flagLeft": country_flag(v["flagCountryLeft"]),
                "flagRight": country_flag(v["flagCountryRight"]), "shirtLeft": v["shirtLeft"],
                "shirtRight": v["shirtRight"], "setsArrayLeft": slots["left"],
                "setsArrayRight": slots["right"], "matchFinished": bool(v["winner"]),
                "matchFinishPopupDismissed": v["matchFinishPopupDismissed"],
                "matchWinner": v["winner"], "pointAlert": alert, "pointAlertSide": alert_side,
            }

    def mode_in_play(self):
        """The mode whose page a phone belongs on: the panel's while the panel shows it or a match
        of it is under way; none on a home screen with nothing to go on with."""
        v = self.v
        team = v["appMode"] in ("teamMatch", "resume")
        begun = team and (v["matchNumber"] > 1 or v["matchState"] != "notStarted"
                          or any(m.get("winner") for m in v["encounterMatches"]))
        encounter_under_way = begun and not self.encounter_decided()
        match_under_way = (v["scoreLeft"] > 0 or v["scoreRight"] > 0 or bool(v["history"])
                           or bool(v["pending"]) or bool(v["playerLeft"]) or bool(v["playerRight"]))
        return v["appMode"] if v["panelShown"] or encounter_under_way or match_under_way else ""

    def remote_state(self):
        with self.lock:
            v = self.v
            keep = (v["mode"] == "referee") == v["swapped"]
            pick = (lambda l, r: (l, r)) if keep else (lambda l, r: (r, l))
            pl, pr = pick(v["playerLeft"].strip(), v["playerRight"].strip())
            sl, sr = pick(v["scoreLeft"], v["scoreRight"])
            wl, wr = pick(v["setsLeft"], v["setsRight"])
            tl, tr = pick(v["timeoutLeft"], v["timeoutRight"])
            yl, yr = pick(v["yellowCardsLeft"], v["yellowCardsRight"])
            rl, rr = pick(v["redCardLeft"], v["redCardRight"])
            service = "izquierda" if v["currentServer"] == "left" else "derecha"
            if not keep:
                service = "derecha" if service == "izquierda" else "izquierda"
            winner = v["winner"]
            if winner and not keep:
                winner = "right" if winner == "left" else "left"
            n = v["bestOf"]
            arrays = {"left": [""] * n, "right": [""] * n}
            for i, (a, b) in enumerate(v["history"][:n]):
                arrays["left"][i], arrays["right"][i] = (str(a), str(b)) if keep else (str(b), str(a))
            pending = v["pending"]
            decides = bool(pending) and v["sets" + pending["winner"].capitalize()] + 1 >= self.sets_needed()
            # How the encounter stands: no doubles decider here, so 3-3 after the last match waits.
            ml, mr = v["matchLeft"], v["matchRight"]
            team = v["appMode"] in ("teamMatch", "resume")
            result, team_winner = "", ""
            if team and max(ml, mr) >= 4 and ml != mr:
                result, team_winner = "won", "left" if ml > mr else "right"
            elif (team and ml == mr == 3 and bool(v["winner"])
                  and v["matchNumber"] >= v["matchTotal"]):
                result = "tied"
            winner_name = v["team" + team_winner.capitalize()] if team_winner else ""
            if team_winner and not keep:
                team_winner = "right" if team_winner == "left" else "left"
            matches_left, matches_right = pick(ml, mr)
            waiting = (v["matchState"] == "betweenSets" and not pending and not v["winner"]
                       and bool(v["history"]))
            return {
                "mode": v["mode"], "playerLeft": pl, "playerRight": pr, "scoreLeft": sl,
                "scoreRight": sr, "setsLeft": wl, "setsRight": wr,
                "intermedioMode": v["intermedioMode"],
                "showIntermedioMatchScore": v["showIntermedioMatchScore"],
                "overlayEnabled": v["overlayEnabled"], "showStartScreen": v["showStartScreen"],
                "timeoutLeft": tl, "timeoutRight": tr, "yellowCardsLeft": yl, "yellowCardsRight": yr,
                "redCardLeft": rl, "redCardRight": rr, "service": service, "visibleSetCount": n,
                "setsArrayLeft": arrays["left"], "setsArrayRight": arrays["right"],
                "setFinished": bool(pending) and not decides, "matchFinished": bool(v["winner"]),
                "matchWinner": winner, "matchFinishPopupDismissed": v["matchFinishPopupDismissed"],
                "showMatchPopup": bool(v["winner"]) and not v["matchFinishPopupDismissed"],
                "isMatchInProgress": v["quickMatchStarted"],
                "showQuickStart": v["appMode"] == "quickMatch" and not v["quickMatchStarted"],
                "timeoutPopupVisible": v["timeoutPopupVisible"],
                "timeoutSecondsRemaining": v["timeoutSecondsRemaining"], "appMode": v["appMode"],
                "modeInPlay": self.mode_in_play(),
                "canBeginSet": waiting, "setBreakSeconds": v["setBreakSeconds"],
                "canWarmUp": v["canWarmUp"] and v["intermedioMode"] != "warmup",
                "isWarmingUp": v["intermedioMode"] == "warmup", "warmUpSeconds": v["warmUpSeconds"],
                "warmUpRunning": v["intermedioMode"] == "warmup" and v["warmUpRunning"],
                "matchesWonLeft": matches_left, "matchesWonRight": matches_right,
                "encounterResult": result, "encounterWinner": team_winner,
                "encounterWinnerName": winner_name,
            }

    def slides(self):
        with self.lock:
            seconds = self.v["slideSeconds"] if self.v["slideSeconds"] >= 3 else 2
            return {"segundos": seconds, "imagenes": ["/slide?n=" + n for n in self.v["slides"]]}


# ---------------------------------------------------------------- HTTP

CSS_NAME = re.compile(r"^/([\w-]+)\.css$", re.UNICODE)
SLIDE_NAME = re.compile(r"^[\w.-]{1,119}$", re.UNICODE)


class Handler(BaseHTTPRequestHandler):
    server_version = "VelmoraMock/1"
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        if self.server.verbose:
            sys.stderr.write("mock: " + (fmt % args) + "\n")

    def reply(self, status, body, content_type="text/plain; charset=utf-8"):
        if isinstance(body, str):
            body = body.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-store")
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(body)
        self.close_connection = True

    def query_value(self, name):
        target = self.path
        if "?" not in target:
            return None
        for piece in target.split("?", 1)[1].split("&"):
            key, sep, value = piece.partition("=")
            if key == name and sep and value:
                return urllib.parse.unquote(value)
        return None

    def do_POST(self):
        sim = self.server.sim
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else b""
        path = self.path.split("?", 1)[0]
        try:
            data = json.loads(body.decode("utf-8")) if body else {}
        except ValueError:
            return self.reply(400, "bad json")
        if path != "/__mock/state" or not isinstance(data, dict):
            return self.reply(404, "No encontrado")
        if data.pop("__reset", False):
            sim.reset()
        if "__code" in data:
            # A new code is a relaunch, which the remote document names anew.
            self.server.code = str(data.pop("__code"))
            self.server.run_id = secrets.token_hex(8)
        sim.patch(data)
        self.reply(200, "OK")

    def do_GET(self):
        sim = self.server.sim
        target = self.path
        path = target.split("?", 1)[0]
        if path == "/__mock/ping":
            return self.reply(200, "mock")
        if path == "/__mock/commands":
            with sim.lock:
                return self.reply(200, json.dumps(sim.commands), "application/json")

        public = path in PUBLIC_PATHS or CSS_NAME.match(path) or path == "/i18n.js"
        if not public and self.query_value("code") != self.server.code:
            return self.reply(403, "Codigo de acceso incorrecto")

        css = CSS_NAME.match(path)
        if css and (ROOT / (css.group(1) + ".css")).is_file():
            return self.reply(200, (ROOT / (css.group(1) + ".css")).read_bytes(), "text/css; charset=utf-8")
        if path == "/i18n.js":
            return self.reply(200, (ROOT / "i18n.js").read_bytes(), "text/javascript; charset=utf-8")
        if path in PAGES:
            page = ROOT / (PAGES[path] + ".html")
            text = page.read_text(encoding="utf-8").replace('<html lang="es"', '<html lang="%s"' % self.server.lang)
            return self.reply(200, text, "text/html; charset=utf-8")
        if path == "/state":
            return self.reply(200, json.dumps(sim.state(), ensure_ascii=False, indent=2), "application/json")
        if path == "/remoteState":
            document = dict(sim.remote_state(), runId=self.server.run_id)
            return self.reply(200, json.dumps(document, ensure_ascii=False, indent=2), "application/json")
        if path in ("/logoLeft", "/logoRight", "/logoEvent"):
            image = self.server.images.get(path)
            return self.reply(200, image, "image/png") if image else self.reply(404, "Sin imagen")
        if path == "/slides":
            return self.reply(200, json.dumps(sim.slides()), "application/json")
        if path == "/slide":
            name = self.query_value("n") or ""
            image = self.server.images.get("slide:" + name)
            if SLIDE_NAME.match(name) and ".." not in name and image:
                return self.reply(200, image, "image/png")
            return self.reply(404, "Sin imagen")
        if path == "/startQuickMatch":
            sim.command(target)
            return self.reply(200, "OK")
        if path == "/setRemoteMode":
            if "mode=referee" in target:
                sim.command("setRemoteModeReferee")
            elif "mode=normal" in target:
                sim.command("setRemoteModeNormal")
            return self.reply(200, "OK")
        if path.lstrip("/") in COMMANDS:
            sim.command(path.lstrip("/"))
            return self.reply(200, "OK")
        return self.reply(404, "No encontrado")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--code", default="246810")
    parser.add_argument("--lang", default="es")
    parser.add_argument("--no-logos", action="store_true", help="answer 404 for the three logos")
    parser.add_argument("--verbose", action="store_true")
    args = parser.parse_args()

    server = ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    server.daemon_threads = True
    server.sim = Simulation()
    server.code = args.code
    server.run_id = secrets.token_hex(8)
    server.lang = args.lang
    server.verbose = args.verbose
    server.images = {
        "slide:promo-1.png": slide((27, 163, 193)),
        "slide:promo-2.png": slide((215, 38, 61)),
    }
    if not args.no_logos:
        server.images.update({
            "/logoLeft": crest((215, 38, 61), (250, 204, 21)),
            "/logoRight": crest((27, 108, 242), (240, 240, 240)),
            "/logoEvent": event_logo(),
        })

    def clock():
        while True:
            time.sleep(1)
            server.sim.tick()
    threading.Thread(target=clock, daemon=True).start()

    print("PORT %d" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
