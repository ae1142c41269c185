# Finds the running Modora on the AT-SPI bus and checks, from outside the
# program, that its controls are there under the names a screen reader says.
# Exit status 0 when every expected control was found.
import os
import sys
import time

import pyatspi

EXPECTED = [
    ("combo box", "Key"), ("combo box", "Pattern"), ("combo box", "Scale Type"), ("combo box", "Mode"),
    ("combo box", "From"), ("combo box", "To"), ("combo box", "Sound"), ("push button", "Play"),
    ("push button", "Stop"), ("slider", "Tempo"), ("menu bar", "Menu bar"),
]


def find_app(deadline):
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and "modora" in (app.name or "").lower():
                # The window is there once the application has a child.
                if app.childCount > 0:
                    return app
        time.sleep(0.5)
    return None


def walk(node, found, depth=0):
    if node is None or depth > 30:
        return
    try:
        found.append((node.getRoleName(), node.name or "", node.description or "", node))
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i), found, depth + 1)
    except Exception as e:  # an object gone while walking
        print("skipped:", e)


def main_german(found):
    # The neck in German: its name and its strings translated, and the B
    # of C major's first pattern (high e fret 7, G fret 9) written H.
    necks = [n for role, name, _, n in found if name == "Griffbrett"]
    if not necks:
        print("missing: the guitar neck, in German")
        return 1
    strings = [necks[0].getChildAtIndex(i).name for i in range(necks[0].childCount)]
    for text in strings:
        print("reads:", text)
    if (not strings[0].startswith("Saite 1: Bund 7 H, Bund 8 C Grundton")
            or not strings[3].startswith("Saite 4: Bund 7 A, Bund 9 H,")
            or any(" B," in text or text.endswith(" B") for text in strings)):
        print("the neck does not say H for B")
        return 1
    return 0


def main():
    app = find_app(time.time() + 40)
    if app is None:
        print("no Modora on the accessibility bus")
        return 2
    found = []
    walk(app, found)
    for role, name, description, _ in found:
        print("found: %s | %s | %s" % (role, name, description))
    if os.environ.get("WALK_LANG", "").startswith("de"):
        return main_german(found)
    names = {(role, name) for role, name, _, _ in found}
    missing = [e for e in EXPECTED if e not in names]
    for m in missing:
        print("missing: %s %r" % m)
    necks = [n for role, name, _, n in found if name == "Guitar neck"]
    if not necks:
        print("missing: the guitar neck")
        return 1
    neck = necks[0]
    print("neck: %s | %d children" % (neck.description, neck.childCount))
    if "frets" not in neck.description or neck.childCount != 6:
        print("the neck does not say its selection and strings")
        return 1
    if not neck.getChildAtIndex(0).name.startswith("string 1: fret 7 B, fret 8 C key note"):
        print("string 1 reads:", neck.getChildAtIndex(0).name)
        return 1
    if not neck.getChildAtIndex(5).name.startswith("string 6: fret 8 C key note"):
        print("string 6 reads:", neck.getChildAtIndex(5).name)
        return 1
    return 1 if missing else 0


sys.exit(main())
