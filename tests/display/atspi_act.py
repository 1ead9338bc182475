"""Works one control of a running program through AT-SPI, as assistive
technology does, so no key passes through a screen reader's key listener.

    atspi_act.py PID press PATH       does the control's Press (or Toggle)
    atspi_act.py PID set-text PATH T  makes T the text field's whole text
    atspi_act.py PID checked PATH     is the control checked?
    atspi_act.py PID focus PATH       gives the control the keyboard focus
    atspi_act.py PID step PATH N      moves the control's value by N, in its units
    atspi_act.py PID caret-line PATH  prints the text's caret offset, then the
                                      start, end and text of the caret's line

PATH is a window's title, then the names of controls inside it, each below
the one before (unnamed containers between them are passed through), joined
by '/'; 'role:NAME' stands for the first control with that role. Exits 0 when
done (or checked), 2 when the control is not there (yet), 3 when it is not
checked, 1 with the reason on anything else. An action is asked for once: a
caller repeats only on 2, when nothing was done."""
import sys

import pyatspi


def matches(node, part):
    if part.startswith("role:"):
        return node.getRoleName() == part[5:]
    return node.name == part


def below(node, part):
    """The first control under node that matches part, breadth first, so a
    menu's own entry wins over a like-named one deeper down."""
    level = [node]
    for _ in range(25):
        following = []
        for parent in level:
            for child in parent:
                if child is None:
                    continue
                if matches(child, part):
                    return child
                following.append(child)
        if not following:
            return None
        level = following
    return None


def find(pid, path):
    title, *parts = path.split("/")
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.get_process_id() != pid:
            continue
        for window in app:
            if window is None or window.name != title:
                continue
            if not window.getState().contains(pyatspi.STATE_SHOWING):
                continue
            node = window
            for part in parts:
                node = below(node, part)
                if node is None:
                    break
            if node is not None:
                return node
    return None


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for wanted in ("Press", "Toggle"):
        if wanted in names:
            try:
                action.doAction(names.index(wanted))
            except Exception as error:  # noqa: BLE001
                # The request went out; a control whose action runs a window
                # of its own answers only when that window closes. What it
                # did is the caller's to check, never a reason to ask again.
                print(f"no answer to {wanted}: {error}", file=sys.stderr)
            return 0
    print(f"{node.name!r} has no Press, only {names}", file=sys.stderr)
    return 1


def main():
    pid, command, path = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    try:
        node = find(pid, path)
    except Exception:  # a window that went while we walked: not there
        node = None
    if node is None:
        return 2
    if command == "press":
        return press(node)
    if command == "set-text":
        node.queryEditableText().setTextContents(sys.argv[4])
        return 0
    if command == "focus":
        return 0 if node.queryComponent().grabFocus() else 1
    if command == "step":
        value = node.queryValue()
        value.currentValue = value.currentValue + float(sys.argv[4])
        return 0
    if command == "caret-line":
        text = node.queryText()
        caret = text.caretOffset
        line, start, end = text.getTextAtOffset(caret, pyatspi.TEXT_BOUNDARY_LINE_START)
        print(caret, start, end, line.strip())
        return 0
    if command == "checked":
        return 0 if node.getState().contains(pyatspi.STATE_CHECKED) else 3
    print(f"unknown command {command}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
