#!/usr/bin/python3
"""Walks Norvat by keyboard while Orca listens, and prints what Orca says at each step.

    orca_walk.py NORVAT_PROGRAM LANGUAGE [--log FILE] [--display N]

LANGUAGE is id, en or ms: the desktop language and locale the program (and Orca) start
in. The walk is a month's calculation (with a word jump and the field's calculator
pop-up), the calculator window, the options dialog, the yearly recap and the help. Each
step's keys go to the screen as a user types them (xdotool); Orca's debug output is kept
in FILE (a scratch file unless given) and its "SPEECH OUTPUT" lines are shown under the
step they followed. A step after which the program no longer answers on the
accessibility bus is reported as a hang and ends the walk.

Exits 0 when the walk went through, 1 when the program hung, ended or a window did not
come, and 77 when Orca, xdotool or the accessibility packages are missing. It takes a
few minutes: it is no ctest test (what Orca says is read by a person).
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

# The bus check beside it, imported without leaving compiled files in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_check as bus  # noqa: E402

INNER = "NORVAT_ORCA_WALK_INNER"

# The desktop each language starts in, and the access key of the tools menu in it.
LANGUAGES = {
    "id": {"locale": "id_ID.UTF-8", "tools": "p"},
    "en": {"locale": "en_US.UTF-8", "tools": "t"},
    "ms": {"locale": "ms_MY.UTF-8", "tools": "a"},
}

# Seconds without a new spoken line after which a step counts as heard; the most a step
# waits for its speech.
QUIET = 2.0
LONGEST = 12.0
# A program that has not answered a bus call for this long is hung.
HANG = 5.0

# "SPEECH OUTPUT: 'text'", perhaps followed by the voice: " voice=name" or "{...}".
SPOKEN = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*)'"
                    r"(?:\s*voice=\w+)?(?:\s*\{[^{}]*\})?\s*$")


# --- The walk -----------------------------------------------------------------------------
#
# A step is (what the user does, [action...]). An action is a key or key chord for
# xdotool ("Tab", "ctrl+Left"), ("type", text), ("menu", access key, item keys...) for a
# menu opened by its access key, or ("wait", seconds). The keys are the same in every
# language but the tools menu's access key.


def walk(language):
    keys = LANGUAGES[language]

    def menu(which, *items):
        return ("menu", keys[which]) + items

    def tabs(count, what):
        return [("Tab: " + what, ["Tab"])] + [("Tab", ["Tab"])] * (count - 1)

    return [
        # A month's calculation.
        ("Start: the main window", []),
        ("Tab: the year", ["Tab"]),
        ("Tab: the gold price", ["Tab"]),
        ("Type 1200000, Tab: the gold weight", [("type", "1200000"), "Tab"]),
        ("Tab: Pangan", ["Tab"]),
        ("Type 2500000", [("type", "2500000")]),
        ("Ctrl+Left: a word back", ["ctrl+Left"]),
        ("Ctrl+Right: a word on", ["ctrl+Right"]),
        ("Ctrl+Left at the start", ["Home", "ctrl+Left"]),
        ("Shift+Tab: the gold weight", ["shift+Tab"]),
        ("Tab: Pangan again, filled", ["Tab"]),
        ("F1: help on Pangan", ["F1", ("wait", 1)]),
        ("Down", ["Down"]),
        ("Down", ["Down"]),
        ("Down", ["Down"]),
        ("Down: into the table", ["Down"]),
        ("Down", ["Down"]),
        ("Ctrl+Right in the help", ["ctrl+Right"]),
        ("End, Ctrl+Right at the line's end", ["End", "ctrl+Right"]),
        ("Escape: the help closes", ["Escape"]),
        ("Alt+Down: Pangan's calculator", ["alt+Down", ("wait", 1)]),
        ("1 2 * 3", [("type", "12*3")]),
        ("=", [("type", "=")]),
        ("Return: the result into Pangan", ["Return"]),
    ] + tabs(14, "Pakaian ... Gaji bersih") + [
        ("Type 0, Tab: the net salary's check", [("type", "0"), "Tab"]),
        ("Tab: the zakat rate", ["Tab"]),
        ("Tab: past the rate", ["Tab"]),
        ("Shift+Tab x3: back to the net salary", ["shift+Tab", "shift+Tab", "shift+Tab"]),
        ("Type 10000000, Tab", ["ctrl+a", ("type", "10000000"), "Tab"]),
        ("Tab: the rate", ["Tab"]),
        ("Tab: Hitung Zakat", ["Tab"]),
        ("Return: calculate", ["Return", ("wait", 1)]),
        ("Tab", ["Tab"]),
        ("Shift+Tab", ["shift+Tab"]),
        # The calculator window.
        ("Tools menu: the calculator", [menu("tools", "Return"), ("wait", 1)]),
        ("1 2 * 3 =", [("type", "12*3=")]),
        ("Escape: clear", ["Escape"]),
        ("Shift+Tab: Cancel", ["shift+Tab"]),
        # Enter is "=" wherever the focus is: Space presses the button.
        ("Space: the calculator closes", ["space", ("wait", 1)]),
        # The options.
        ("Tools menu: the options", [menu("tools", "Up", "Return"), ("wait", 1)]),
        ("Type 1500000, Tab: the gold weight", [("type", "1500000"), "Tab"]),
        ("Tab: the background colour", ["Tab"]),
        ("Tab: the text colour", ["Tab"]),
        ("Tab: the Hijri calendar", ["Tab"]),
        ("Down: the other calendar", ["Down"]),
        ("Up: back", ["Up"]),
        ("Tab: the language", ["Tab"]),
        ("F1: help on the options", ["F1", ("wait", 1)]),
        ("Down", ["Down"]),
        ("Escape: the help closes", ["Escape"]),
        ("Tab: OK", ["Tab"]),
        ("Return: OK", ["Return", ("wait", 1)]),
        # The recap of the year (two months are saved in the folder it opens on).
        ("Tools menu: the yearly recap", [menu("tools", "Down", "Down", "Return"),
                                          ("wait", 3)]),
        ("Ctrl+Left in the folder", ["ctrl+Left"]),
        ("Ctrl+Right", ["ctrl+Right"]),
        ("End, Ctrl+Right at the end", ["End", "ctrl+Right"]),
        ("Tab: choose folder", ["Tab"]),
        ("Tab: the year", ["Tab"]),
        ("Tab: the table", ["Tab", ("wait", 1)]),
        ("Down: the second row", ["Down"]),
        ("Up: the first row", ["Up"]),
        ("Tab: Ekspor CSV", ["Tab"]),
        ("Tab: Cetak", ["Tab"]),
        ("Tab: Tutup", ["Tab"]),
        ("Return on Tutup: the recap closes", ["Return", ("wait", 1)]),
        # The help's contents.
        # Alt+B is "Kalkulasi Zakat Baru" on the result page: the help menu by F10, Left.
        ("F10, Left, Down, Return: the help's contents", ["F10", "Left", "Down", "Return",
                                                          ("wait", 1)]),
        ("Down", ["Down"]),
        ("Down", ["Down"]),
        ("Ctrl+End: the end", ["ctrl+End"]),
        ("Ctrl+Left at the end", ["ctrl+Left"]),
        ("Escape: the help closes", ["Escape"]),
    ]


# --- Running ------------------------------------------------------------------------------

def xdotool(*arguments):
    subprocess.run(["xdotool"] + list(arguments), check=True)


def press(chord):
    """Presses a key or a chord ("alt+p"), the modifiers held a moment around the key: sent
    at once, a modifier's release can reach the program before the key's own events have
    (Alt released over an opened menu closes it)."""
    *modifiers, key = chord.split("+")
    if modifiers:
        xdotool("keydown", *modifiers)
        time.sleep(0.1)
    xdotool("key", key)
    if modifiers:
        time.sleep(0.1)
        xdotool("keyup", *reversed(modifiers))


def perform(action):
    if isinstance(action, str):
        press(action)
    elif action[0] == "type":
        xdotool("type", "--delay", "80", action[1])
    elif action[0] == "menu":
        press("alt+" + action[1])
        time.sleep(0.5)
        for key in action[2:]:
            press(key)
            time.sleep(0.2)
    elif action[0] == "wait":
        time.sleep(action[1])
    time.sleep(0.15)


def spoken_lines(log, start):
    """The (time, utterance) pairs Orca logged from byte `start` on, and the end read."""
    with open(log, "rb") as file:
        file.seek(start)
        data = file.read()
    end = start + data.rfind(b"\n") + 1 if b"\n" in data else start
    found = []
    for line in data[: end - start].decode("utf-8", "replace").splitlines():
        match = SPOKEN.match(line)
        if match:
            found.append((match.group(1), match.group(2)))
    return found, end


def heard_after(log, start):
    """Waits until Orca has said nothing new for QUIET seconds (LONGEST at most)."""
    found, end = [], start
    began = last = time.monotonic()
    while True:
        more, end = spoken_lines(log, end)
        if more:
            found += more
            last = time.monotonic()
        now = time.monotonic()
        if now - last >= QUIET or now - began >= LONGEST:
            return found, end
        time.sleep(0.2)


def answers(frame):
    """Whether the program answers a call on the bus within HANG seconds."""
    from gi.repository import Atspi
    Atspi.set_timeout(int(HANG * 1000), -1)
    try:
        frame.queryComponent().getExtents(0)
        return True
    except Exception:
        return False


def write_month(folder, month, year, salary):
    with open(os.path.join(folder, "gaji-%s.nvt" % month.lower()), "w", newline="") as saved:
        saved.write("[Norvat]\r\nMonth=%s\r\nYear=%d\r\nPureGoldPrice=1000000\r\n"
                    "MinimumGoldWeight=85\r\nNetSalary=%d\r\nZakatRate=2,5\r\n"
                    % (month, year, salary))


def run_walk(program, language, log, display, steps=None):
    scratch = tempfile.mkdtemp(prefix="norvat-orca-")
    started = []
    locale = LANGUAGES[language]["locale"]
    try:
        env = dict(os.environ, DISPLAY=":%d" % display, HOME=scratch,
                   XDG_CONFIG_HOME=os.path.join(scratch, "config"),
                   XDG_RUNTIME_DIR=scratch, LANG=locale, LC_ALL=locale, LANGUAGE=language,
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   QT_QPA_PLATFORM="xcb")
        os.environ.update(env)
        started.append(bus.start(["Xvfb", ":%d" % display, "-screen", "0", "1280x800x24",
                                  "-nolisten", "tcp"]))
        bus.wait_for(lambda: os.path.exists("/tmp/.X11-unix/X%d" % display), "Xvfb", 10)
        # The window manager's own Alt keys (Alt+P, Alt+N, Alt+C...) would take the
        # program's access keys: only Alt+F4 is left to it, as on a desktop.
        keys = os.path.join(scratch, "kbdconfig")
        with open(keys, "w") as config:
            config.write("<alt>f4=close\n")
        started.append(bus.start(["matchbox-window-manager", "-use_titlebar", "no",
                                  "-kbdconfig", keys], env=env))
        started.append(bus.start([bus.LAUNCHER, "--launch-immediately"], env=env))
        copy = bus.copy_program(program, scratch)
        year = time.localtime().tm_year
        write_month(scratch, "Oktober", year, 12000000)
        write_month(scratch, "Nopember", year, 11000000)

        started.append(bus.start_orca(log, scratch, env))
        _, read = heard_after(log, 0)
        norvat = bus.start([copy], env=env)
        started.append(norvat)
        session = bus.Session(norvat)

        print("Orca walk, language %s (%s)" % (language, locale))
        for number, (what, actions) in enumerate(steps or walk(language), 1):
            for action in actions:
                perform(action)
            said, read = heard_after(log, read)
            print("%2d. %s" % (number, what))
            for _, utterance in said:
                print("      %s" % utterance)
            if not said:
                print("      (silent)")
            if norvat.poll() is not None:
                print("ENDED the program ended (%s)" % norvat.returncode)
                return 1
            if not answers(session.frame):
                print("HANG  the program no longer answers on the bus")
                return 1
        return 0
    finally:
        for process in reversed(started):
            bus.stop(process)
        shutil.rmtree(scratch, ignore_errors=True)


def main(argv):
    arguments = [a for a in argv[1:]]
    log = None
    display = None
    if "--log" in arguments:
        at = arguments.index("--log")
        log = os.path.abspath(arguments[at + 1])
        del arguments[at:at + 2]
    if "--display" in arguments:
        at = arguments.index("--display")
        display = int(arguments[at + 1])
        del arguments[at:at + 2]
    if len(arguments) != 2 or arguments[1] not in LANGUAGES:
        print(__doc__)
        return 2
    program, language = os.path.abspath(arguments[0]), arguments[1]
    if os.environ.get(INNER):
        return run_walk(program, language, log, display)
    missing = bus.missing_prerequisites() + [
        tool for tool in ("orca", "xdotool", "matchbox-window-manager")
        if not shutil.which(tool)]
    if missing:
        print("skipped: missing " + ", ".join(missing))
        return bus.SKIPPED
    number = bus.free_display(display)
    if number is None:
        print("skipped: no free display number")
        return bus.SKIPPED
    kept = log or os.path.join(tempfile.gettempdir(), "norvat-orca-%s-%d.log" % (language,
                                                                                 os.getpid()))
    env = dict(os.environ, **{INNER: "1"})
    command = ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), program,
               language, "--log", kept, "--display", str(number)]
    result = subprocess.call(command, env=env)
    print("Orca's debug output: %s" % kept)
    return result


if __name__ == "__main__":
    sys.exit(main(sys.argv))
