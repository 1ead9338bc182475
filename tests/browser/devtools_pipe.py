"""Headless Chromium driven through its DevTools protocol on a pipe pair, for
the browser checks in this folder.

Chromium started with --remote-debugging-pipe reads commands on fd 3 and
writes replies on fd 4, each message one JSON text ended by a NUL byte, so
nothing beyond the Python standard library is needed and no port is opened.
Each run gets a fresh profile and a home of its own, and Chromium with every
helper it starts is ended and reaped however the run ends.
"""
import contextlib
import ctypes
import fcntl
import json
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# Chromium reads commands on fd 3 and answers on fd 4.
CHROMIUM_COMMAND_FD = 3
CHROMIUM_REPLY_FD = 4
# A fresh profile each run so that no history, settings or cache carries
# over; no sandbox as CI runs as root.
CHROMIUM_FLAGS = ("--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
                  "--remote-debugging-pipe")
CHROMIUM_START_PAGE = "about:blank"
# What stops a check early (SIGINT as Python's KeyboardInterrupt).
STOP_SIGNALS = {signal.SIGINT, signal.SIGTERM, signal.SIGHUP}
# prctl's option from <linux/prctl.h>.
PR_SET_CHILD_SUBREAPER = 36
# How long Chromium may take to close when asked before it is killed.
CLOSE_GRACE_SECONDS = 3.0

# Colours given in another space (oklch() for one) stay in it in the computed
# style. What counts is the 8-bit colour the browser paints, which is its own
# conversion, not any written here: a canvas pixel filled with the colour is
# that (checked against screenshots while this was written).
CANVAS_COLOURS = """(texts => {
  const canvas = document.createElement('canvas');
  canvas.width = canvas.height = 1;
  const pen = canvas.getContext('2d', {willReadFrequently: true});
  return texts.map(text => {
    pen.clearRect(0, 0, 1, 1);
    pen.fillStyle = text;
    pen.fillRect(0, 0, 1, 1);
    return Array.from(pen.getImageData(0, 0, 1, 1).data);
  });
})(%s)"""


class NotChecked(Exception):
    """The browser could not be asked, or did not answer."""


class Interrupted(Exception):
    pass


class DevToolsPipe:
    """One headless Chromium with its own profile, spoken to over fds 3 and 4."""

    def __init__(self, chromium, deadline, name="devtools-pipe", flags=()):
        """`name` starts the scratch folder's name, so that a folder left
        behind says which check made it; `flags` go to Chromium after its
        own."""
        self.deadline = deadline
        self.next_id = 0
        self.pending = b""
        self.events = []
        self.process = None
        self.workdir = tempfile.mkdtemp(prefix=name + "-")
        self.log_path = os.path.join(self.workdir, "chromium.log")
        command_read, self.command_write = os.pipe()
        self.reply_read, reply_write = os.pipe()
        # Chromium's ends moved above 3 and 4 first, so that placing one on
        # its number cannot overwrite the other.
        child_command = fcntl.fcntl(command_read, fcntl.F_DUPFD_CLOEXEC, 10)
        child_reply = fcntl.fcntl(reply_write, fcntl.F_DUPFD_CLOEXEC, 10)
        os.close(command_read)
        os.close(reply_write)

        def place_pipes():
            os.dup2(child_command, CHROMIUM_COMMAND_FD)
            os.dup2(child_reply, CHROMIUM_REPLY_FD)
            os.set_inheritable(CHROMIUM_COMMAND_FD, True)
            os.set_inheritable(CHROMIUM_REPLY_FD, True)

        profile = os.path.join(self.workdir, "profile")
        try:
            environment = private_environment(self.workdir)
            with open(self.log_path, "wb") as log:
                # A session of its own, so that Chromium and every helper it
                # starts can be ended together by its group id.
                self.process = subprocess.Popen(
                    [chromium, *CHROMIUM_FLAGS, *flags, "--user-data-dir=" + profile,
                     CHROMIUM_START_PAGE],
                    env=environment, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                    close_fds=False,
                    preexec_fn=place_pipes, start_new_session=True)
        except OSError as error:
            self.close()
            raise NotChecked("cannot start %s: %s" % (chromium, error)) from error
        finally:
            os.close(child_command)
            os.close(child_reply)

    def log_tail(self, lines=8):
        try:
            with open(self.log_path, errors="replace") as log:
                # Without a session bus Chromium logs its D-Bus calls failing,
                # which says nothing about why it stopped.
                said = [line for line in log if "dbus" not in line]
            return "".join(said[-lines:])
        except OSError:
            return ""

    def _read_message(self, waiting_for):
        while b"\0" not in self.pending:
            left = self.deadline - time.monotonic()
            if left <= 0:
                raise NotChecked("Chromium did not answer %s in time" % waiting_for)
            ready, _, _ = select.select([self.reply_read], [], [], left)
            if not ready:
                continue
            data = os.read(self.reply_read, 1 << 16)
            if not data:
                raise NotChecked("Chromium closed the pipe while %s was awaited" % waiting_for)
            self.pending += data
        message, self.pending = self.pending.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, params=None, session=None):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        try:
            os.write(self.command_write, json.dumps(message).encode() + b"\0")
        except OSError as error:
            raise NotChecked("Chromium stopped reading (%s) at %s" % (error, method)) from error
        while True:
            reply = self._read_message(method)
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise NotChecked("%s failed: %s" % (method, reply["error"].get("message")))
                return reply.get("result", {})
            self.events.append(reply)

    def wait_for_event(self, method, session):
        def matches(event):
            return event.get("method") == method and event.get("sessionId") == session
        while True:
            for i, event in enumerate(self.events):
                if matches(event):
                    return self.events.pop(i)
            self.events.append(self._read_message(method))

    def take_events(self, method, session):
        """Every event of `method` for `session` received so far, taken out
        of the queue."""
        taken = [e for e in self.events
                 if e.get("method") == method and e.get("sessionId") == session]
        self.events = [e for e in self.events if e not in taken]
        return taken

    def _exited(self, seconds):
        """Waits up to `seconds` for Chromium to exit, leaving it unreaped: a
        zombie keeps its id, so its process group cannot be taken by another
        process before the group is killed."""
        until = time.monotonic() + seconds
        while os.waitid(os.P_PID, self.process.pid, os.WEXITED | os.WNOHANG | os.WNOWAIT) is None:
            if time.monotonic() >= until:
                return False
            time.sleep(0.05)
        return True

    def close(self):
        """Asks Chromium to close, ends its whole process group, and always
        reaps it, however the run ended. A signal to stop waits until this
        is done, as it would otherwise leave Chromium behind."""
        held = signal.pthread_sigmask(signal.SIG_BLOCK, STOP_SIGNALS)
        try:
            self._end_chromium()
        finally:
            signal.pthread_sigmask(signal.SIG_SETMASK, held)

    def _end_chromium(self):
        if self.process is not None:
            if not self._exited(0):
                try:
                    self.deadline = time.monotonic() + CLOSE_GRACE_SECONDS
                    self.call("Browser.close")
                except NotChecked:
                    pass
            if not self._exited(CLOSE_GRACE_SECONDS):
                os.killpg(self.process.pid, signal.SIGTERM)
                self._exited(CLOSE_GRACE_SECONDS)
            # Helpers that outlived the browser itself go with the group.
            try:
                os.killpg(self.process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self.process.wait()
            reap_group(self.process.pid, CLOSE_GRACE_SECONDS)
        for fd in (self.command_write, self.reply_read):
            try:
                os.close(fd)
            except OSError:
                pass
        shutil.rmtree(self.workdir, ignore_errors=True)


def private_environment(workdir):
    """This environment with the user's desktop taken out: a home, settings,
    data, cache and runtime folder under `workdir` (Chromium keeps its crash
    reports in the settings folder whatever profile it is given), no display, and a session bus address that leads nowhere, so that Chromium
    neither talks to the user's bus nor launches one for itself."""
    home = os.path.join(workdir, "home")
    environment = dict(os.environ)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY"):
        environment.pop(name, None)
    folders = {"HOME": home,
               "XDG_CONFIG_HOME": os.path.join(home, ".config"),
               "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
               "XDG_CACHE_HOME": os.path.join(home, ".cache"),
               "XDG_RUNTIME_DIR": os.path.join(workdir, "runtime")}
    for name, folder in folders.items():
        os.makedirs(folder, mode=0o700, exist_ok=True)
        environment[name] = folder
    environment["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + os.path.join(workdir, "no-bus")
    return environment


def adopt_orphans():
    """Makes this process the one Chromium's helpers pass to when their
    parent dies before them, so that they are reaped here and not left as
    zombies for init, which in a container may not reap at all."""
    try:
        libc = ctypes.CDLL(None, use_errno=True)
        libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    except (OSError, AttributeError):
        pass


@contextlib.contextmanager
def chromium_running(chromium, deadline, name, flags=()):
    """One DevToolsPipe for the `with` block (`flags` as DevToolsPipe takes
    them), with orphans adopted first; a NotChecked that ends the block gets
    Chromium's last log lines, and Chromium is closed however the block
    ends."""
    adopt_orphans()
    browser = DevToolsPipe(chromium, deadline, name, flags)
    try:
        yield browser
    except NotChecked as error:
        raise with_last_words(browser, error) from error
    finally:
        browser.close()


def reap_group(group, seconds):
    """Reaps every process of the group that has been passed to us, until
    none is left or `seconds` have gone."""
    until = time.monotonic() + seconds
    while time.monotonic() < until:
        try:
            os.killpg(group, 0)
        except ProcessLookupError:
            return
        try:
            while os.waitpid(-group, os.WNOHANG)[0]:
                pass
        except ChildProcessError:
            pass
        time.sleep(0.02)


def stop_on_signal(signum, _frame):
    raise Interrupted(signal.Signals(signum).name)


def stop_on_signals():
    """Turns the stop signals other than SIGINT (which Python already turns
    into KeyboardInterrupt) into Interrupted, so that Chromium is closed on
    the way out."""
    for sig in STOP_SIGNALS - {signal.SIGINT}:
        signal.signal(sig, stop_on_signal)


def open_tab(browser, url):
    """Attaches to Chromium's tab (opening one when there is none), loads
    `url` there and returns the session."""
    targets = browser.call("Target.getTargets")["targetInfos"]
    tabs = [t["targetId"] for t in targets if t["type"] == "page"]
    if tabs:
        tab = tabs[0]
    else:
        tab = browser.call("Target.createTarget", {"url": CHROMIUM_START_PAGE})["targetId"]
    attached = browser.call("Target.attachToTarget", {"targetId": tab, "flatten": True})
    session = attached["sessionId"]
    browser.call("Page.enable", session=session)
    navigation = browser.call("Page.navigate", {"url": url}, session)
    if navigation.get("errorText"):
        raise NotChecked("Chromium could not open %s: %s" % (url, navigation["errorText"]))
    browser.wait_for_event("Page.loadEventFired", session)
    return session


def with_last_words(browser, error):
    """`error`, a check that could not be made, with the end of Chromium's
    log, which most often says why."""
    tail = browser.log_tail()
    said = "\nChromium's last words:\n" + tail if tail else ""
    return NotChecked(str(error) + said)


def evaluate(browser, session, expression):
    result = browser.call("Runtime.evaluate", {"expression": expression, "returnByValue": True},
                          session)
    if "exceptionDetails" in result:
        raise NotChecked("the page could not run %r: %s" % (
            expression[:60], result["exceptionDetails"].get("text")))
    return result["result"].get("value")


def painted_colours(browser, session, texts):
    """What the browser paints for each colour text: [red, green, blue,
    alpha], each 0..255, in the order given."""
    pixels = evaluate(browser, session, CANVAS_COLOURS % json.dumps(list(texts)))
    if not isinstance(pixels, list) or len(pixels) != len(texts):
        raise NotChecked("the canvas gave %r for %d colours" % (
            type(pixels).__name__, len(texts)))
    return pixels


def hex_text(red, green, blue):
    return "#%02x%02x%02x" % (red, green, blue)


# What a check's run ends with: it held, something differed, or it could not
# be made at all.
EXIT_PASS = 0
EXIT_WRONG = 1
EXIT_NOT_CHECKED = 2


def run_check(chromium_name, check):
    """Runs check(chromium) with Chromium's path, stopping on signals; a check
    that cannot be made (no Chromium, no answer, a signal) says why and gives
    EXIT_NOT_CHECKED."""
    stop_on_signals()
    try:
        chromium = shutil.which(chromium_name)
        if chromium is None:
            raise NotChecked("%s not found: install Debian's chromium package" % chromium_name)
        return check(chromium)
    except NotChecked as error:
        print("not checked: %s" % error, file=sys.stderr)
    except Interrupted as error:
        print("not checked: stopped by %s" % error, file=sys.stderr)
    except KeyboardInterrupt:
        print("not checked: stopped by SIGINT", file=sys.stderr)
    return EXIT_NOT_CHECKED
