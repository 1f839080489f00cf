#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads Lyrandel as a screen reader does, through the accessibility bus (AT-SPI), and
# prints what it finds as JSON for tst_atspi to judge. Run inside a D-Bus session of its
# own (dbus-run-session) on an X display:
#   atspi_tree.py PROGRAM
# The program is started in the working folder, walked through its ten pages by the
# Next button's action, and on the fronts page the preview is opened and closed again.
import json
import os
import subprocess
import sys
import time

import pyatspi

# Every wait lasts until the deadline the test gives (LYRANDEL_WAIT_SECONDS from now),
# so that a busy machine only makes the run slower.
DEADLINE = time.monotonic() + float(os.environ.get("LYRANDEL_WAIT_SECONDS", "60"))


# The captions of the buttons pressed, as the program's language shows them (a JSON object
# from the English caption to the shown one); English where it names none.
SHOWN = json.loads(os.environ.get("LYRANDEL_ATSPI_CAPTIONS", "{}"))


def caption(english):
    return SHOWN.get(english, english)


def wait_for(what):
    while True:
        found = what()
        if found or time.monotonic() > DEADLINE:
            return found
        time.sleep(0.2)  # between two looks


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and (app.name or "").lower() == name:
            return app
    return None


def walk(node, out):
    if node is None:
        return
    out.append(node)
    for i in range(node.childCount):
        walk(node.getChildAtIndex(i), out)


def describe(node):
    labels = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                labels.append(relation.getTarget(i).name)
    return {"role": node.getRoleName(), "name": node.name or "", "labelledBy": labels}


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def snapshot(window):
    nodes = []
    walk(window, nodes)
    focusable = [describe(n) for n in nodes
                 if showing(n) and n.getState().contains(pyatspi.STATE_FOCUSABLE)]
    texts = [n.name for n in nodes
             if showing(n) and n.getRole() == pyatspi.ROLE_LABEL and n.name]
    return {"focusable": focusable, "texts": texts}


def find(window, role, name):
    nodes = []
    walk(window, nodes)
    for n in nodes:
        if n.getRole() == role and n.name == name and showing(n):
            return n
    return None


def press(button):
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click"):
            action.doAction(i)
            return
    action.doAction(0)


def main():
    env = dict(os.environ)
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    env["QT_QPA_PLATFORM"] = "xcb"
    report = {"pages": [], "preview": None, "error": None, "bus": None}
    # Without a registry on the bus there is nothing to read, whatever the program does.
    try:
        pyatspi.Registry.getDesktop(0).childCount
    except Exception as e:  # the bus or its registry cannot be had
        report["bus"] = "the accessibility bus cannot be reached: %s" % e
        return report
    program = subprocess.Popen([sys.argv[1]], env=env)
    try:
        app = wait_for(lambda: application("lyrandel"))
        if app is None:
            report["error"] = "Lyrandel did not appear on the accessibility bus"
            return report
        window = wait_for(lambda: app.childCount > 0 and app.getChildAtIndex(0))
        report["window"] = {"role": window.getRoleName(), "name": window.name}
        for page in range(10):
            shot = wait_for(lambda: snapshot(window))
            report["pages"].append(shot)
            if page == 4:
                preview_button = find(window, pyatspi.ROLE_PUSH_BUTTON,
                                      caption("Preview Jewel Case Insert Booklet Page Fronts"))
                before = app.childCount
                press(preview_button)
                if wait_for(lambda: app.childCount > before):
                    preview = app.getChildAtIndex(app.childCount - 1)
                    wait_for(lambda: find(preview, pyatspi.ROLE_PUSH_BUTTON, caption("Close")))
                    report["preview"] = dict(snapshot(preview), title=preview.name)
                    press(find(preview, pyatspi.ROLE_PUSH_BUTTON, caption("Close")))
                    wait_for(lambda: app.childCount == before)
            if page == 9:
                break
            texts = shot["texts"]
            press(find(window, pyatspi.ROLE_PUSH_BUTTON, caption("Next >")))
            if not wait_for(lambda: snapshot(window)["texts"] != texts):
                report["error"] = "page %d did not change on Next" % page
                return report
        return report
    finally:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
            program.wait()


if __name__ == "__main__":
    # The registry may print to the same output; the report is the line with the mark.
    print("ATSPI-REPORT " + json.dumps(main()))
