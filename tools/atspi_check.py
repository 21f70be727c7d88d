#!/usr/bin/python3
"""Drives Norvat through the AT-SPI accessibility bus, as a screen reader does.

    atspi_check.py NORVAT_PROGRAM [--display N]

Starts its own session bus, accessibility bus and virtual X display, runs a copy of the
program in a scratch folder, fills a calculation through the accessible text and action
interfaces, reads what a screen reader would speak, and opens and closes the dialogs of
the menus. Exits 0 when every check passed, 1 when one failed, and 77 (skipped) when the
accessibility packages or Xvfb are missing.

A check is a function in CHECKS taking the Session; add one there to hold another dialog
or field to the same bus.
"""

import contextlib
import datetime
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

SKIPPED = 77
# Nothing waits longer than this for the program to react; the whole run is bounded by the
# test's own timeout as well.
PATIENCE = 15.0
INNER = "NORVAT_ATSPI_INNER"
# Names a file for Orca's debug output: Orca then listens to the run (its "SPEECH OUTPUT:"
# lines are what it would say). Not set by the tests.
ORCA_LOG = "NORVAT_ORCA_LOG"
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def missing_prerequisites():
    missing = [tool for tool in ("Xvfb", "dbus-run-session") if not shutil.which(tool)]
    if not os.path.exists(LAUNCHER):
        missing.append("at-spi2-core")
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        missing.append("python3-pyatspi")
    return missing


def free_display(preferred=None):
    candidates = [preferred] if preferred else range(150, 250)
    for number in candidates:
        if not os.path.exists("/tmp/.X%d-lock" % number) and \
                not os.path.exists("/tmp/.X11-unix/X%d" % number):
            return number
    return None


def wait_for(condition, what, patience=PATIENCE):
    """Polls `condition` while letting the bus deliver events; returns its first true value."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    deadline = time.monotonic() + patience
    while True:
        while context.pending():
            context.iteration(False)
        try:
            value = condition()
        except Exception:  # an object that went away while we looked
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("gave up waiting for " + what)
        time.sleep(0.05)


def settle():
    """Lets the events already sent arrive."""
    time.sleep(0.3)
    wait_for(lambda: True, "the events")


def heard(event, events):
    """Keeps an event as (kind, role, name, detail1) of its source."""
    try:
        events.append((event.type, event.source.getRoleName(), event.source.name,
                       event.detail1))
    except Exception:  # a source that went away before it was read
        pass


class Session:
    """The running program as seen on the accessibility bus."""

    def __init__(self, process):
        import pyatspi
        self.pyatspi = pyatspi
        self.process = process
        self.events = []
        self.last_focused = None
        pyatspi.Registry.registerEventListener(
            self._record, "object:state-changed:showing", "object:state-changed:focused",
            "focus:", "object:text-caret-moved", "object:text-selection-changed")
        self.app = wait_for(self._find_app, "Norvat on the accessibility bus")
        self.frame = wait_for(lambda: self.window("Norvat 2.0"), "the main window")

    def _record(self, event):
        heard(event, self.events)
        if event.type == "focus:":
            # A pop-up is no child of the application, so only its focus finds it.
            self.last_focused = event.source

    @contextlib.contextmanager
    def listening(self, *kinds):
        """Records the events of these kinds while the block runs, as a reader that asked
        for them hears them."""
        events = []

        def hear(event):
            heard(event, events)

        self.pyatspi.Registry.registerEventListener(hear, *kinds)
        try:
            yield events
        finally:
            self.pyatspi.Registry.deregisterEventListener(hear, *kinds)

    def _find_app(self):
        for app in self.pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Norvat" and \
                    app.get_process_id() == self.process.pid:
                return app
        return None

    def window(self, title_start):
        for window in self.app:
            if window is not None and window.name.startswith(title_start) and \
                    window.getState().contains(self.pyatspi.STATE_SHOWING):
                return window
        return None

    def find_all(self, root, role=None, name=None, showing=None):
        found = []

        def walk(node):
            if node is None:
                return
            if (role is None or node.getRoleName() == role) and \
                    (name is None or node.name == name) and \
                    (showing is None or
                     node.getState().contains(self.pyatspi.STATE_SHOWING) == showing):
                found.append(node)
            for child in node:
                walk(child)

        walk(root)
        return found

    def find(self, root, role, name):
        found = self.find_all(root, role, name)
        if not found:
            raise AssertionError("no %s named %r" % (role, name))
        return found[0]

    def focused(self):
        found = self.find_all(self.app, showing=True)
        for node in found:
            if node.getState().contains(self.pyatspi.STATE_FOCUSED):
                return node
        return None

    def focused_named(self, name):
        node = self.focused()
        return node if node is not None and node.name == name else None

    def text_of(self, node):
        text = node.queryText()
        return text.getText(0, text.characterCount)

    def set_text(self, field, text):
        """Puts the text into a field as a screen reader or dictation tool does, then moves
        the focus away so that the field's rule runs."""
        field.queryComponent().grabFocus()
        wait_for(lambda: field.getState().contains(self.pyatspi.STATE_FOCUSED),
                 "the focus in " + field.name)
        field.queryEditableText().setTextContents(text)
        self.leave(field)

    def leave(self, field):
        other = self.find(self.frame, "spin button", "Tahun")
        other.queryComponent().grabFocus()
        wait_for(lambda: not field.getState().contains(self.pyatspi.STATE_FOCUSED),
                 "the focus to leave " + field.name)

    def press(self, node):
        """Presses a button or a menu item through its action interface; returns the
        seconds the call took to come back."""
        action = node.queryAction()
        # Qt calls it "Press"; other toolkits "press" or "click".
        names = [action.getName(i).lower() for i in range(action.nActions)]
        index = names.index("press") if "press" in names else 0
        start = time.monotonic()
        action.doAction(index)
        return time.monotonic() - start

    def caption_of(self, node):
        for relation in node.getRelationSet():
            if relation.getRelationType() == self.pyatspi.RELATION_LABELLED_BY:
                return relation.getTarget(0).name
        return None

    def value_captioned(self, root, caption):
        for node in self.find_all(root, role="label"):
            if self.caption_of(node) == caption:
                return node.name
        raise AssertionError("no value captioned %r" % caption)

    def menu_item(self, menu, item):
        bar = self.find(self.frame, "menu bar", None)
        title = self.find(bar, "menu item", menu)
        return self.find(title, "menu item", item)

    def press_key(self, keysym):
        self.pyatspi.Registry.generateKeyboardEvent(keysym, None, self.pyatspi.KEY_SYM)


def check(condition, message):
    if not condition:
        raise AssertionError(message)


# --- The checks --------------------------------------------------------------------------

def page_stack(s):
    """The two pages' holder, which a reader names when the focus comes back into it from
    a dialog."""
    return s.find(s.frame, "layered pane", None)


def check_calculation_is_spoken(s):
    """A month's calculation filled through the bus; the outcome comes with the focus."""
    check(s.find(s.frame, "combo box", "Bulan") is not None, "the month box is named Bulan")
    price = s.find(s.frame, "text", "Harga emas murni")
    s.set_text(price, "1200000")
    check(s.text_of(price) == "Rp1.200.000,00",
          "the gold price keeps text set through the bus: %r" % s.text_of(price))
    page = s.find(s.frame, "filler", "Halaman masukan")
    nisab = s.value_captioned(page, "Nisab untuk 1 bulan")
    check(nisab == "Rp9.400.000,00", "the monthly nisab follows the gold price: %r" % nisab)
    s.set_text(s.find(s.frame, "text", "Gaji bersih"), "10000000")
    s.set_text(s.find(s.frame, "text", "Persentase zakat"), "2,5")

    calculate = s.find(page, "push button", "Hitung Zakat")
    wait_for(lambda: calculate.getState().contains(s.pyatspi.STATE_SENSITIVE),
             "the calculate button to be enabled")
    s.press(calculate)
    new = wait_for(lambda: s.focused_named("Kalkulasi Zakat Baru"),
                   "the focus on the new-calculation button")
    check(new.description == "Kewajiban zakat: Ya. Besarnya zakat: Rp250.000,00.",
          "the outcome is spoken with the focus: %r" % new.description)
    results = s.find(s.frame, "filler", "Halaman hasil")
    check(s.value_captioned(results, "Besarnya zakat") == "Rp250.000,00",
          "the zakat amount reads with its caption")
    check(s.value_captioned(results, "Kewajiban zakat") == "Ya",
          "the obligation reads with its caption")
    check(page_stack(s).name == "Halaman hasil",
          "the pages are named %r on the result page" % page_stack(s).name)


def check_fields_speak_caption_first(s):
    """Tab into a field: the reader hears of the focus before the caret or the selection
    moves, so it speaks the caption and then the whole value, not only the selection."""
    tab_into_fields(s, [("spin button", "Tahun", "Harga emas murni"),
                        ("text", "Harga emas murni", "Berat minimum emas murni"),
                        ("text", "Pendapatan bersih lainnya", "Persentase zakat")])


def check_filled_fields_speak_caption_first(s):
    """The same for a filled expense field, whose whole text Tab selects."""
    field = s.find(s.frame, "text", "Pangan")
    s.set_text(field, "2500000")
    tab_into_fields(s, [("text", "Berat minimum emas murni", "Pangan")])
    s.set_text(field, "")


def tab_into_fields(s, steps):
    """Tabs from each field `before` (of `role`) into the field `name` and checks what the
    reader was told of it."""
    tab = 0xff09
    for role, before, name in steps:
        start = s.find(s.frame, role, before)
        start.queryComponent().grabFocus()
        wait_for(lambda: start.getState().contains(s.pyatspi.STATE_FOCUSED), "the focus in " +
                 before)
        field = s.find(s.frame, "text", name)
        settle()  # the events of the focus move above are in
        s.events.clear()
        s.press_key(tab)
        wait_for(lambda: field.getState().contains(s.pyatspi.STATE_FOCUSED), "the focus in " +
                 name)
        wait_for(lambda: any(e[2] == name for e in s.events), "events of " + name)
        settle()
        # A reader drops a focus event repeated later as a duplicate, so every report of
        # the focus must come before the first caret or selection move.
        own = [e[0] for e in s.events if e[2] == name]
        focus = [i for i, kind in enumerate(own)
                 if kind in ("focus:", "object:state-changed:focused")]
        moves = [i for i, kind in enumerate(own) if kind.startswith("object:text-")]
        check(focus and (not moves or max(focus) < min(moves)),
              "%s reported %r" % (name, own))
        # A reader builds the line it speaks from the runs of text attributes.
        text = field.queryText()
        last = text.characterCount - 1
        _, start, end = text.getAttributeRun(last, False)
        check(start <= last < end, "%s: the attribute run at %d is %d-%d"
              % (name, last, start, end))
        s.leave(field)


def check_no_phantom_chevrons(s):
    """On the result page (where the check before leaves the program), no toolbar offers a
    chevron that is not on the screen."""
    for bar in s.find_all(s.frame, role="tool bar"):
        check(bar.name and not bar.name.startswith("TBToolbar"), "toolbar named %r" % bar.name)
        for chevron in s.find_all(bar, role="check box", showing=True):
            extent = chevron.queryComponent().getExtents(s.pyatspi.DESKTOP_COORDS)
            check(False, "chevron showing in %s at %s" % (bar.name, extent))


def check_check_messages_are_spoken(s):
    """Leaving the net salary emptied or at nought shows its message as a notification,
    and the field describes itself by it until it is mended."""
    back = s.find(s.frame, "push button", "Kembali")
    s.press(back)
    salary = wait_for(lambda: s.find_all(s.frame, "text", "Gaji bersih", showing=True),
                      "the input page")[0]
    check(page_stack(s).name == "Halaman masukan",
          "the pages are named %r on the input page" % page_stack(s).name)
    message = "Gaji bersih tidak boleh kosong atau mempunyai nilai nol."
    for wrong in ("", "0"):
        s.events.clear()
        s.set_text(salary, wrong)
        wait_for(lambda: ("object:state-changed:showing", "notification", message, 1)
                 in s.events, "the message for %r shown as a notification" % wrong)
        check(salary.description == message, "the field left at %r carries its message: %r"
              % (wrong, salary.description))
        s.set_text(salary, "10000000")
        check(salary.description != message and "Alt+Panah Bawah" in salary.description,
              "the mended field describes itself as %r" % salary.description)


def open_and_close(s, menu, item, title, close):
    took = s.press(s.menu_item(menu, item))
    check(took < 5, "pressing %s returned after %.1f s" % (item, took))
    dialog = wait_for(lambda: s.window(title), "the %s window" % title)
    close(s, dialog)
    wait_for(lambda: s.window(title) is None, "the %s window to close" % title)


# Buttons that close a dialog, in the order they are tried.
CLOSING_BUTTONS = ("Cancel", "Batal", "Tutup", "OK")


def press_closing_button(s, dialog):
    for name in CLOSING_BUTTONS:
        found = s.find_all(dialog, "push button", name, showing=True)
        if found:
            s.press(found[0])
            return
    raise AssertionError("no closing button in %s" % dialog.name)


def press_escape(s, dialog):
    dialog.queryComponent().grabFocus()
    s.press_key(0xff1b)


def check_dialogs_open_and_close(s):
    """Every dialog of the menus opens after the press has returned, and closes again."""
    dialogs = [
        ("Peralatan", "Kalkulator", "Kalkulator", press_closing_button),
        ("Peralatan", "Kalender", "Kalender", press_closing_button),
        ("Peralatan", "Pilihan...", "Pilihan", press_closing_button),
        ("Bantuan", "Tentang...", "Tentang", press_closing_button),
    ]
    for menu, item, title, close in dialogs:
        open_and_close(s, menu, item, title, close)


def check_options_dialog(s):
    """The options dialog's fields take text set through the bus, and its two default
    buttons are told apart by ear."""
    s.press(s.menu_item("Peralatan", "Pilihan..."))
    dialog = wait_for(lambda: s.window("Pilihan"), "the options dialog")
    names = [button.name for button in s.find_all(dialog, role="push button")]
    check(len(names) == len(set(names)), "buttons of the options dialog: %r" % names)
    price = s.find(dialog, "text", "Harga emas murni")
    price.queryComponent().grabFocus()
    price.queryEditableText().setTextContents("1500000")
    s.find(dialog, "text", "Berat minimum emas murni").queryComponent().grabFocus()
    wait_for(lambda: s.text_of(price) == "Rp1.500.000,00", "the default gold price kept")
    press_closing_button(s, dialog)
    wait_for(lambda: s.window("Pilihan") is None, "the options dialog to close")


def check_help_viewer(s):
    """The help contents open in their own window and close."""
    took = s.press(s.menu_item("Bantuan", "Bantuan Norvat"))
    check(took < 5, "pressing Bantuan Norvat returned after %.1f s" % took)
    viewer = wait_for(lambda: s.window("Bantuan") or s.window("Norvat Help")
                      or s.window("Norvat -"), "the help viewer")
    press_escape(s, viewer)
    wait_for(lambda: s.window(viewer.name) is None, "the help viewer to close")


# X key symbols the checks press.
RIGHT, DOWN, F1, TAB, ESCAPE = 0xff53, 0xff54, 0xffbe, 0xff09, 0xff1b

# A key's name is what a reader says for it: words, never a symbol or a digit.
SPOKEN_WORDS = re.compile(r"[^\W\d_]+( [^\W\d_]+)*")


def check_calculator_through_the_bus(s):
    """The calculator's keys are spoken words, pressing them through the action interface
    calculates, and the display tells the reader of each change."""
    s.press(s.menu_item("Peralatan", "Kalkulator"))
    dialog = wait_for(lambda: s.window("Kalkulator"), "the calculator")
    keys = s.find_all(dialog, role="push button")
    unspoken = [key.name for key in keys if not SPOKEN_WORDS.fullmatch(key.name)]
    check(keys and not unspoken, "keys without a spoken name: %r" % unspoken)
    display = s.find(dialog, "text", "Tampilan kalkulator")
    with s.listening("object:text-changed", "object:property-change") as events:
        for name in ("satu", "dua", "kali", "tiga", "sama dengan"):
            s.press(s.find(dialog, "push button", name))
        wait_for(lambda: s.text_of(display).strip() == "36",
                 "36 on the display, not %r" % s.text_of(display))
        settle()
    told = [e for e in events if e[2] == "Tampilan kalkulator"]
    check(told, "the display's changes were not on the bus")
    s.press(s.find(dialog, "push button", "Batal"))
    wait_for(lambda: s.window("Kalkulator") is None, "the calculator to close")


INDONESIAN_MONTHS = ("Januari", "Februari", "Maret", "April", "Mei", "Juni", "Juli",
                     "Agustus", "September", "Oktober", "Nopember", "Desember")
INDONESIAN_WEEKDAYS = ("Senin", "Selasa", "Rabu", "Kamis", "Jumat", "Sabtu", "Minggu")
HIJRI_MONTHS = ("Muharam", "Safar", "Rabiulawal", "Rabiulakhir", "Jumadilawal",
                "Jumadilakhir", "Rajab", "Syakban", "Ramadan", "Syawal", "Zulkaidah",
                "Zulhijah")
CALENDAR_NAME = re.compile(r"(\w+), (\d+) (\w+) (\d{4}) \u00b7 (\d+) (\w+) (\d+) H \(.+\)")


def spoken_date(date):
    return "%s, %d %s %d" % (INDONESIAN_WEEKDAYS[date.weekday()], date.day,
                             INDONESIAN_MONTHS[date.month - 1], date.year)


def calendar_date(name):
    """The date a calendar's name speaks, checked for its weekday and its Hijri date."""
    found = CALENDAR_NAME.fullmatch(name or "")
    check(found, "the calendar is named %r" % name)
    weekday, day, month, year, hijri_day, hijri_month, _ = found.groups()
    check(month in INDONESIAN_MONTHS and hijri_month in HIJRI_MONTHS and
          1 <= int(hijri_day) <= 30, "the calendar is named %r" % name)
    date = datetime.date(int(year), INDONESIAN_MONTHS.index(month) + 1, int(day))
    check(weekday == INDONESIAN_WEEKDAYS[date.weekday()], "the weekday of %r" % name)
    return date


def check_calendar_speaks_the_day(s):
    """The calendar is named by its selected day with the Hijri date, and an arrow key
    moves the focus onto the next day. A reader drops a focus event for the object it is
    already on as a repeat, and the toolkit's name-change event lacks the new name, so the
    day must come as a focus on an object of its own."""
    s.press(s.menu_item("Peralatan", "Kalender"))
    dialog = wait_for(lambda: s.window("Kalender"), "the calendar")
    grid = wait_for(lambda: s.focused() if s.window("Kalender") else None,
                    "the focus in the calendar")
    day = calendar_date(grid.name)
    settle()
    for step in range(1, 3):
        following = spoken_date(day + datetime.timedelta(days=step))
        before = s.last_focused
        s.press_key(RIGHT)
        spoken = wait_for(lambda: s.last_focused if s.last_focused is not before and
                          s.last_focused.name.startswith(following + " ") else None,
                          "the focus on %s, still on %r" % (following, s.last_focused.name))
        check(calendar_date(spoken.name) == calendar_date(grid.name),
              "the calendar is named %r, its day %r" % (grid.name, spoken.name))
        check(spoken.getState().contains(s.pyatspi.STATE_FOCUSED), "the day is not focused")
    press_closing_button(s, dialog)
    wait_for(lambda: s.window("Kalender") is None, "the calendar to close")


def caret_line(s, text):
    """The line the caret is on, as a reader reads it for an arrow key."""
    line, start, end = text.getTextAtOffset(text.caretOffset, s.pyatspi.TEXT_BOUNDARY_LINE_START)
    return line.strip(), start, end


def check_help_reads_from_the_topic(s):
    """F1 in a field opens help with the caret on its topic's heading, and the arrow keys
    move the caret a line at a time."""
    field = s.find(s.frame, "text", "Pangan")
    field.queryComponent().grabFocus()
    wait_for(lambda: field.getState().contains(s.pyatspi.STATE_FOCUSED), "the focus in Pangan")
    s.press_key(F1)
    viewer = wait_for(lambda: s.window("Bantuan Norvat"), "the help viewer")
    browser = wait_for(lambda: s.focused_named("Bantuan Norvat"), "the focus in the help text")
    # A reader follows the caret line by line only in text; a label it names and leaves.
    check(browser.getRoleName() == "text" and
          browser.getState().contains(s.pyatspi.STATE_READ_ONLY),
          "the help text is a %s" % browser.getRoleName())
    text = browser.queryText()
    heading = "Pengeluaran kebutuhan dasar"
    line, _, end = wait_for(lambda: caret_line(s, text)[0] == heading and caret_line(s, text),
                            "the caret on the topic's heading, not %r" % (caret_line(s, text),))
    with s.listening("object:text-caret-moved") as events:
        s.press_key(DOWN)
        wait_for(lambda: caret_line(s, text)[1] >= end, "the caret to leave the heading")
        wait_for(lambda: events, "the caret's move on the bus")
    _, start, _ = caret_line(s, text)
    check(not text.getText(end, start).strip(),
          "the caret skipped %r" % text.getText(end, start))
    press_escape(s, viewer)
    wait_for(lambda: s.window("Bantuan Norvat") is None, "the help viewer to close")


def check_about_links(s):
    """The about box's links are links to a reader, each pressed through its action."""
    s.press(s.menu_item("Bantuan", "Tentang..."))
    dialog = wait_for(lambda: s.window("Tentang"), "the about box")
    links = s.find_all(dialog, role="link")
    check(links, "no link in the about box")
    for link in links:
        action = link.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        check(link.name and "press" in (name.lower() for name in names) and
              link.getState().contains(s.pyatspi.STATE_FOCUSABLE),
              "link %r has the actions %r" % (link.name, names))
    press_closing_button(s, dialog)
    wait_for(lambda: s.window("Tentang") is None, "the about box to close")


def check_field_calculators_are_named(s):
    """Every money field's calculator button is named for its field, and the field says
    which key opens it."""
    page = s.find(s.frame, "filler", "Halaman masukan")
    prefix = "Kalkulator untuk "
    buttons = [b.name for b in s.find_all(page, role="push button")
               if b.name.startswith(prefix)]
    fields = {field.name for field in s.find_all(page, role="text")}
    strays = [name for name in buttons if name[len(prefix):] not in fields]
    check(len(set(buttons)) == 16 and not strays,
          "calculator buttons %r, of no field: %r" % (buttons, strays))
    salary = s.find(page, "text", "Gaji bersih")
    check("Alt+Panah Bawah" in salary.description,
          "the net salary describes itself as %r" % salary.description)


def check_field_calculator_popup(s):
    """A field's calculator pops up named for its field, calculates through the action
    interface and hands the result to the field."""
    field = s.find(s.frame, "text", "Pangan")
    s.press(s.find(s.frame, "push button", "Kalkulator untuk Pangan"))
    display = wait_for(lambda: s.last_focused if s.last_focused.name == "Tampilan kalkulator"
                       else None, "the focus on the pop-up's display")
    ancestors = []
    node = display.parent
    while node is not None and node.getRoleName() != "application":
        ancestors.append(node.name)
        node = node.parent
    check("Kalkulator untuk Pangan" in ancestors,
          "the pop-up around the display is named %r" % ancestors)
    pad = display.parent
    for name in ("lima", "kali", "tiga", "sama dengan", "OK"):
        s.press(s.find(pad, "push button", name))
    wait_for(lambda: s.text_of(field) == "15", "15 in Pangan, not %r" % s.text_of(field))


def check_recap_window(s):
    """The recap's folder button and table are named for the ear, and a month's row reads
    cell by cell under its column headers."""
    # The recap opens on the home folder (the run has no documents folder) and this year.
    year = datetime.date.today().year
    with open(os.path.join(os.environ["HOME"], "januari.nvt"), "w", newline="") as saved:
        saved.write("[Norvat]\r\nMonth=Januari\r\nYear=%d\r\nPureGoldPrice=1000000\r\n"
                    "MinimumGoldWeight=85\r\nNetSalary=12000000\r\nZakatRate=2,5\r\n" % year)
    s.press(s.menu_item("Peralatan", "Rekap Tahunan..."))
    dialog = wait_for(lambda: s.window("Rekap Tahunan"), "the recap window")
    s.find(dialog, "push button", "Pilih folder")
    table = s.find(dialog, "table", "Rekap tahunan").queryTable()
    wait_for(lambda: table.nRows == 1, "the month's row")
    row = {table.getColumnHeader(column).name: table.getAccessibleAt(0, column).name
           for column in range(table.nColumns)}
    check(row.get("Bulan") == "Januari" and row.get("Besarnya zakat") == "Rp300.000,00",
          "the recap's row reads %r" % row)
    press_closing_button(s, dialog)
    wait_for(lambda: s.window("Rekap Tahunan") is None, "the recap window to close")


# --- Text queries a reader makes while it moves by word or sentence ------------------------

# Nothing the program is asked may keep the reader waiting longer than this.
HANG = 5.0


def boundary_kinds(s):
    p = s.pyatspi
    return [("character", p.TEXT_BOUNDARY_CHAR),
            ("word start", p.TEXT_BOUNDARY_WORD_START),
            ("word end", p.TEXT_BOUNDARY_WORD_END),
            ("sentence start", p.TEXT_BOUNDARY_SENTENCE_START),
            ("sentence end", p.TEXT_BOUNDARY_SENTENCE_END),
            ("line start", p.TEXT_BOUNDARY_LINE_START),
            ("line end", p.TEXT_BOUNDARY_LINE_END)]


def ask_every_boundary(s, node, offsets=None):
    """Asks `node` for the piece before, at and after each offset (every one of a short
    text, else both ends and some between) for every boundary kind. A query that fails or
    answers after HANG seconds is a hang; so is the program's end."""
    text = node.queryText()
    count = text.characterCount
    if offsets is None:
        offsets = range(count + 1) if count <= 80 else sorted(
            {0, 1, count // 3, count // 2, count - 1, count})
    label = "%s %r" % (node.getRoleName(), node.name)
    for offset in offsets:
        for kind, boundary in boundary_kinds(s):
            for side, query in (("before", text.getTextBeforeOffset),
                                ("at", text.getTextAtOffset),
                                ("after", text.getTextAfterOffset)):
                what = "%s: %s %s offset %d of %d" % (label, side, kind, offset, count)
                start = time.monotonic()
                try:
                    piece, begin, end = query(offset, boundary)
                except Exception as error:
                    raise AssertionError("%s failed (%s): a hang" % (what, error))
                took = time.monotonic() - start
                check(took < HANG, "%s answered after %.1f s: a hang" % (what, took))
                check(s.process.poll() is None, "%s: the program ended" % what)
                check(0 <= begin <= end <= count or (begin, end) == (-1, -1),
                      "%s: the piece %d-%d" % (what, begin, end))


def texts_of(s, root):
    found = []

    def walk(node):
        if node is None:
            return
        try:
            if "Text" in s.pyatspi.listInterfaces(node) and \
                    node.getState().contains(s.pyatspi.STATE_SHOWING):
                found.append(node)
        except Exception:
            return
        for child in node:
            walk(child)

    walk(root)
    return found


def check_word_and_sentence_queries_end(s):
    """Every text a reader can move in answers word, sentence and line queries at any
    offset: a money field holding a sum, the main window's other fields, the options
    dialog, the help, the recap's folder field and Qt's own open dialog."""
    field = s.find(s.frame, "text", "Pangan")
    s.set_text(field, "2500000")
    ask_every_boundary(s, field)
    for node in texts_of(s, s.frame):
        if node.name != "Pangan":
            ask_every_boundary(s, node, offsets=[0, node.queryText().characterCount])

    s.press(s.menu_item("Peralatan", "Pilihan..."))
    dialog = wait_for(lambda: s.window("Pilihan"), "the options dialog")
    for node in texts_of(s, dialog):
        ask_every_boundary(s, node)
    s.press(s.find(dialog, "push button", "Cancel"))
    wait_for(lambda: s.window("Pilihan") is None, "the options dialog to close")

    s.press(s.menu_item("Bantuan", "Bantuan Norvat"))
    viewer = wait_for(lambda: s.window("Bantuan Norvat"), "the help viewer")
    help_text = wait_for(lambda: s.focused_named("Bantuan Norvat"), "the help text")
    ask_every_boundary(s, help_text)
    press_escape(s, viewer)
    wait_for(lambda: s.window("Bantuan Norvat") is None, "the help viewer to close")

    s.press(s.menu_item("Peralatan", "Rekap Tahunan..."))
    recap = wait_for(lambda: s.window("Rekap Tahunan"), "the recap window")
    folder = [node for node in texts_of(s, recap) if node.getRoleName() == "text"]
    check(folder, "no text in the recap")
    for node in folder:
        ask_every_boundary(s, node)
    press_closing_button(s, recap)
    wait_for(lambda: s.window("Rekap Tahunan") is None, "the recap window to close")

    def new_window():
        return next((w for w in s.app if w is not None and w.name not in before and
                     w.getState().contains(s.pyatspi.STATE_SHOWING)), None)

    before = {window.name for window in s.app}
    s.press(s.menu_item("File", "Buka"))
    chooser = wait_for(new_window, "Qt's open dialog")
    # The calculation is modified: the save question comes first.
    refusal = s.find_all(chooser, "push button", "No") + \
        s.find_all(chooser, "push button", "Tidak")
    if refusal:
        before.add(chooser.name)
        s.press(refusal[0])
        chooser = wait_for(new_window, "Qt's open dialog after the save question")
    name = wait_for(lambda: [n for n in texts_of(s, chooser) if n.getRoleName() == "text"],
                    "the open dialog's name field")[0]
    name.queryEditableText().setTextContents("gaji-nopember.nvt")
    wait_for(lambda: s.text_of(name) == "gaji-nopember.nvt", "the name in the open dialog")
    for node in texts_of(s, chooser):
        ask_every_boundary(s, node)
    # Read whole, not one character short: the run of attributes holds the last one.
    text = name.queryText()
    _, start, end = text.getAttributeRun(text.characterCount - 1, False)
    check(start < text.characterCount <= end, "the name's attribute run is %d-%d" % (start, end))
    press_closing_button(s, chooser)
    wait_for(lambda: chooser.name not in {w.name for w in s.app if w is not None and
                                          w.getState().contains(s.pyatspi.STATE_SHOWING)},
             "the open dialog to close")


# --- What is spoken without the focus moving ---------------------------------------------

def notified(events, predicate):
    """The name of a notification among `events` that came into view and meets
    `predicate`."""
    for kind, role, name, detail in events:
        if kind == "object:state-changed:showing" and role == "notification" and detail == 1 \
                and predicate(name):
            return name
    return None


def check_calculator_speaks_its_display(s):
    """The calculator speaks its display after each key that changes it, Escape's clear
    included."""
    s.press(s.menu_item("Peralatan", "Kalkulator"))
    dialog = wait_for(lambda: s.window("Kalkulator"), "the calculator")
    with s.listening("object:state-changed:showing") as events:
        for name in ("satu", "dua", "kali", "tiga", "sama dengan"):
            s.press(s.find(dialog, "push button", name))
        wait_for(lambda: notified(events, lambda said: said == "36"), "36 spoken, heard %r" %
                 [e[2] for e in events])
        display = s.find(dialog, "text", "Tampilan kalkulator")
        display.queryComponent().grabFocus()
        wait_for(lambda: display.getState().contains(s.pyatspi.STATE_FOCUSED),
                 "the focus on the display")
        del events[:]
        s.press_key(ESCAPE)
        wait_for(lambda: notified(events, lambda said: said == "0"),
                 "the clear spoken, heard %r" % [e[2] for e in events])
    s.press(s.find(dialog, "push button", "Batal"))
    wait_for(lambda: s.window("Kalkulator") is None, "the calculator to close")


def check_popup_keeps_the_reader(s):
    """A field's pop-up becomes the reader's active window, its display reads whole, its
    result is spoken, and the main window is the reader's again once it closes."""
    field = s.find(s.frame, "text", "Pangan")
    s.set_text(field, "3000000")
    with s.listening("window:activate", "object:state-changed:showing") as events:
        s.press(s.find(s.frame, "push button", "Kalkulator untuk Pangan"))
        display = wait_for(lambda: s.last_focused if s.last_focused.name == "Tampilan kalkulator"
                           else None, "the focus on the pop-up's display")
        wait_for(lambda: any(e[0] == "window:activate" and e[2] == "Kalkulator untuk Pangan"
                             for e in events), "the pop-up activated, heard %r" % events)
        text = display.queryText()
        whole = text.getText(0, text.characterCount)
        check(whole.strip().replace(".", "") == "3000000", "the display holds %r" % whole)
        _, start, end = text.getAttributeRun(text.characterCount - 1, False)
        check(start < text.characterCount <= end, "the display's run is %d-%d" % (start, end))
        pad = display.parent
        for name in ("satu", "dua", "kali", "tiga", "sama dengan"):
            s.press(s.find(pad, "push button", name))
        wait_for(lambda: notified(events, lambda said: said == "36"),
                 "36 spoken in the pop-up, heard %r" % [e[2] for e in events])
        # Once active, the pop-up stays the reader's window while it shows: a report of
        # the window under it made the reader say that window between.
        activated = [e[2] for e in events if e[0] == "window:activate"]
        opened = activated.index("Kalkulator untuk Pangan")
        check(not [name for name in activated[opened:] if name.startswith("Norvat 2.0")],
              "windows activated while the pop-up showed: %r" % activated)
        del events[:]
        s.press(s.find(pad, "push button", "OK"))
        wait_for(lambda: s.text_of(field) == "36", "36 in Pangan, not %r" % s.text_of(field))
        wait_for(lambda: any(e[0] == "window:activate" and e[2].startswith("Norvat 2.0")
                             for e in events), "the main window active again, heard %r" % events)


def check_options_speak_their_values(s):
    """The options' drop-down lists say their caption and their value, a value changed with
    an arrow key is spoken, and OK says which of the open calculation's gold values it
    changed."""
    s.press(s.menu_item("Peralatan", "Pilihan..."))
    dialog = wait_for(lambda: s.window("Pilihan"), "the options dialog")
    values = {}
    for box in s.find_all(dialog, role="combo box"):
        values[s.caption_of(box)] = s.text_of(box)
    check(values.get("Kalender Hijriah") == "Hisab kriteria MABIMS (pemerintah)" and
          values.get("Bahasa") == "Otomatis" and values.get("Latar belakang") and
          values.get("Huruf"), "the lists read %r" % values)
    calendar = next(box for box in s.find_all(dialog, role="combo box")
                    if s.caption_of(box) == "Kalender Hijriah")
    calendar.queryComponent().grabFocus()
    wait_for(lambda: calendar.getState().contains(s.pyatspi.STATE_FOCUSED),
             "the focus on the Hijri calendar")
    with s.listening("object:state-changed:showing") as events:
        s.press_key(DOWN)
        wait_for(lambda: notified(events, lambda said: said == "Aritmetika (tabular)"),
                 "the new calendar spoken, heard %r" % [e[2] for e in events])
    check(s.text_of(calendar) == "Aritmetika (tabular)", "the list reads %r" %
          s.text_of(calendar))
    weight = s.find(dialog, "text", "Berat minimum emas murni")
    weight.queryComponent().grabFocus()
    weight.queryEditableText().setTextContents("85")
    calendar.queryComponent().grabFocus()
    with s.listening("object:state-changed:showing") as events:
        s.press(s.find(dialog, "push button", "OK"))
        wait_for(lambda: s.window("Pilihan") is None, "the options dialog to close")
        said = wait_for(lambda: notified(events, lambda said: said.startswith("Pilihan mengubah")),
                        "the change spoken, heard %r" % [e[2] for e in events])
    check("berat minimum emas murni menjadi 85 gram" in said, "heard %r" % said)


def check_options_take_a_price_typed_at_once(s):
    """The options dialog opens with the gold price's text selected: a price typed at once
    replaces it, where its digits once went behind the shown decimals and were dropped."""
    s.press(s.menu_item("Peralatan", "Pilihan..."))
    dialog = wait_for(lambda: s.window("Pilihan"), "the options dialog")
    price = s.find(dialog, "text", "Harga emas murni")
    wait_for(lambda: price.getState().contains(s.pyatspi.STATE_FOCUSED),
             "the focus in the gold price")
    wait_for(lambda: price.queryText().getNSelections() == 1, "the price's text selected, "
             "not %r" % s.text_of(price))
    for digit in "1500000":
        s.press_key(ord(digit))
    s.press_key(TAB)
    wait_for(lambda: s.text_of(price) == "Rp1.500.000,00", "the typed price, not %r" %
             s.text_of(price))
    s.press(s.find(dialog, "push button", "Cancel"))
    wait_for(lambda: s.window("Pilihan") is None, "the options dialog to close")


def check_reason_for_no_calculation(s):
    """While calculating is not offered, the Tab stop after the last field says why, and
    the disabled button describes itself by it."""
    salary = s.find(s.frame, "text", "Gaji bersih")
    s.set_text(salary, "")
    rate = s.find(s.frame, "text", "Persentase zakat")
    rate.queryComponent().grabFocus()
    wait_for(lambda: rate.getState().contains(s.pyatspi.STATE_FOCUSED), "the focus in the rate")
    s.press_key(TAB)
    reason = wait_for(lambda: s.focused(), "the stop after the rate")
    check(reason.name.startswith("Hitung Zakat belum dapat dipilih"), "Tab went to %s %r" %
          (reason.getRoleName(), reason.name))
    button = s.find(s.frame, "push button", "Hitung Zakat")
    check(not button.getState().contains(s.pyatspi.STATE_SENSITIVE) and
          button.description == reason.name, "the button describes itself as %r" %
          button.description)
    s.set_text(salary, "10000000")


def check_recap_says_its_first_row(s):
    """The recap tells that it reads the folder, and its table says the first row when the
    focus comes to it."""
    year = datetime.date.today().year
    with open(os.path.join(os.environ["HOME"], "februari.nvt"), "w", newline="") as saved:
        saved.write("[Norvat]\r\nMonth=Februari\r\nYear=%d\r\nPureGoldPrice=1000000\r\n"
                    "NetSalary=12000000\r\nZakatRate=2,5\r\n" % year)
    with s.listening("object:state-changed:showing", "focus:",
                     "object:state-changed:focused") as events:
        s.press(s.menu_item("Peralatan", "Rekap Tahunan..."))
        dialog = wait_for(lambda: s.window("Rekap Tahunan"), "the recap window")
        check(notified(events, lambda said: said.startswith("Membaca folder")),
              "no word of the reading, heard %r" % [e[2] for e in events])
        table = s.find(dialog, "table", "Rekap tahunan")
        wait_for(lambda: table.queryTable().nRows == 2, "the two months' rows")
        # Tab from the year, the stop before it.
        year_box = s.find_all(dialog, role="spin button")[0]
        year_box.queryComponent().grabFocus()
        wait_for(lambda: year_box.getState().contains(s.pyatspi.STATE_FOCUSED),
                 "the focus on the year")
        del events[:]
        s.press_key(TAB)
        wait_for(lambda: any(e[1] == "table cell" and e[2] == "Januari" and
                             e[0] in ("focus:", "object:state-changed:focused")
                             for e in events),
                 "the first row told with the focus, heard %r" % events)
    press_closing_button(s, dialog)
    wait_for(lambda: s.window("Rekap Tahunan") is None, "the recap window to close")


def check_recap_reports_only_what_shows(s):
    """While the recap opens, what it reports focused or selected is in a window on the
    screen. File dialogs made hidden with it reported the focus and selection of their
    lists as they loaded, and under that flood a reader dropped the window's own news."""
    hidden = []

    def hear(event):
        # The window the source is in: a list's items say they show even in a hidden one.
        try:
            window = event.source
            while window.parent is not None and window.parent.getRoleName() != "application":
                window = window.parent
            if not window.getState().contains(s.pyatspi.STATE_SHOWING):
                hidden.append((event.type, event.source.getRoleName(), event.source.name,
                               window.name))
        except Exception:  # a source that went away before it was read
            pass

    kinds = ("focus:", "object:state-changed:focused", "object:state-changed:selected",
             "object:selection-changed")
    s.pyatspi.Registry.registerEventListener(hear, *kinds)
    try:
        s.press(s.menu_item("Peralatan", "Rekap Tahunan..."))
        dialog = wait_for(lambda: s.window("Rekap Tahunan"), "the recap window")
        wait_for(lambda: s.focused() is not None and s.window("Rekap Tahunan"),
                 "the focus in the recap")
        settle()
        time.sleep(1)
        settle()
    finally:
        s.pyatspi.Registry.deregisterEventListener(hear, *kinds)
    check(not hidden, "reported from what does not show: %r" % sorted(set(hidden)))
    press_closing_button(s, dialog)
    wait_for(lambda: s.window("Rekap Tahunan") is None, "the recap window to close")


CHECKS = [
    check_fields_speak_caption_first,
    check_filled_fields_speak_caption_first,
    check_calculation_is_spoken,
    check_no_phantom_chevrons,
    check_check_messages_are_spoken,
    check_dialogs_open_and_close,
    check_options_dialog,
    check_help_viewer,
    check_calculator_through_the_bus,
    check_calendar_speaks_the_day,
    check_help_reads_from_the_topic,
    check_about_links,
    check_field_calculators_are_named,
    check_field_calculator_popup,
    check_recap_window,
    check_recap_reports_only_what_shows,
    check_word_and_sentence_queries_end,
    check_calculator_speaks_its_display,
    check_popup_keeps_the_reader,
    check_reason_for_no_calculation,
    check_options_take_a_price_typed_at_once,
    check_recap_says_its_first_row,
    check_options_speak_their_values,
]


# --- Running -----------------------------------------------------------------------------

def start(command, **options):
    return subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            start_new_session=True, **options)


def stop(process):
    if process and process.poll() is None:
        os.killpg(process.pid, signal.SIGTERM)
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()


def copy_program(program, scratch):
    """A copy of the program with its help files, in a folder of `scratch`, so that the
    settings file beside it is the run's own; returns the copy's path."""
    folder = os.path.join(scratch, "program")
    os.mkdir(folder)
    for name in os.listdir(os.path.dirname(program)):
        path = os.path.join(os.path.dirname(program), name)
        if os.path.isfile(path) and (name == os.path.basename(program) or
                                     name.endswith(".HLP")):
            shutil.copy2(path, folder)
    return os.path.join(folder, os.path.basename(program))


# Orca run from its own script, with three changes for a run beside others on the same
# machine: its debug file is written line by line (read while it runs), it keeps the
# interpreter's process name, and it looks for no other Orca to refuse to start or to end
# ("orca --replace" kills every Orca of the user, those of other sessions too; each run
# has a bus of its own).
ORCA_LAUNCHER = r"""
import builtins, sys
source = open("/usr/bin/orca").read()
orca = {"__name__": "orca_launcher", "__file__": "/usr/bin/orca"}
exec(compile(source, "/usr/bin/orca", "exec"), orca)
opened = builtins.open
def line_by_line(file, mode="r", *args, **kwargs):
    if file == sys.argv[-1] and "w" in mode:
        return opened(file, mode, 1)
    return opened(file, mode, *args, **kwargs)
builtins.open = line_by_line
orca["otherOrcas"] = lambda: []
orca["setProcessName"] = lambda name: None
sys.exit(orca["main"]())
"""


def start_orca(log, scratch, env):
    """Starts Orca with its settings in `scratch` and its debug output in `log`; returns
    once it has greeted (its first "SPEECH OUTPUT" line)."""
    open(log, "w").close()
    orca = start([sys.executable, "-c", ORCA_LAUNCHER, "--user-prefs",
                  os.path.join(scratch, "orca"), "--debug-file", log], env=env)

    def greeted():
        with open(log, errors="replace") as output:
            return "SPEECH OUTPUT:" in output.read()

    wait_for(greeted, "Orca to start", 30)
    return orca


def run_inside_session(program, display):
    scratch = tempfile.mkdtemp(prefix="norvat-atspi-")
    started = []
    try:
        env = dict(os.environ, DISPLAY=":%d" % display, HOME=scratch,
                   XDG_CONFIG_HOME=os.path.join(scratch, "config"),
                   XDG_RUNTIME_DIR=scratch, LANG="id_ID.UTF-8", LC_ALL="id_ID.UTF-8",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   QT_QPA_PLATFORM="xcb")
        os.environ.update(env)
        started.append(start(["Xvfb", ":%d" % display, "-screen", "0", "1280x800x24",
                              "-nolisten", "tcp"]))
        wait_for(lambda: os.path.exists("/tmp/.X11-unix/X%d" % display), "Xvfb", 10)
        if shutil.which("matchbox-window-manager"):
            started.append(start(["matchbox-window-manager", "-use_titlebar", "no"], env=env))
        started.append(start([LAUNCHER, "--launch-immediately"], env=env))
        copy = copy_program(program, scratch)
        orca_log = os.environ.get(ORCA_LOG)
        if orca_log and shutil.which("orca"):
            # A screen reader listening to the whole run, for reading what it would say.
            started.append(start_orca(os.path.abspath(orca_log), scratch, env))
        norvat = start([copy], env=env)
        started.append(norvat)

        session = Session(norvat)
        failures = 0
        for each in CHECKS:
            try:
                each(session)
                print("PASS  %s" % each.__name__)
            except Exception:
                failures += 1
                print("FAIL  %s" % each.__name__)
                traceback.print_exc(file=sys.stdout)
            if norvat.poll() is not None:
                print("FAIL  the program ended (%s)" % norvat.returncode)
                return 1
        return 1 if failures else 0
    finally:
        for process in reversed(started):
            stop(process)
        shutil.rmtree(scratch, ignore_errors=True)


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    program = os.path.abspath(argv[1])
    display = int(argv[argv.index("--display") + 1]) if "--display" in argv else None
    if os.environ.get(INNER):
        return run_inside_session(program, display)
    missing = missing_prerequisites()
    if missing:
        print("skipped: missing " + ", ".join(missing))
        return SKIPPED
    number = free_display(display)
    if number is None:
        print("skipped: no free display number")
        return SKIPPED
    # A session bus of its own, ended with the run.
    env = dict(os.environ, **{INNER: "1"})
    command = ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), program,
               "--display", str(number)]
    return subprocess.call(command, env=env)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
