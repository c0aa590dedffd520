#!/usr/bin/python3
"""Reads the calculator's windows as a screen reader does, over AT-SPI, and
checks what it hears: every input control named, every value label carrying
its figure as its name and what it is as its description.

    read_tree.py PROGRAM
Run inside a D-Bus session with an X display; starts PROGRAM itself."""
import os
import subprocess
import sys
import time

import pyatspi

EXPECTED_NAMES = {
    # role, accessible name
    ("combo box", "요금제"),
    ("text", "시간"),
    ("text", "분"),
    ("text", "초"),
    ("text", "데이터 사용 량"),
    ("push button", "계산"),
    ("push button", "제작자 소개"),
    ("radio button", "패킷 (512 Byte)"),
    ("radio button", "KB(1,024 Byte)"),
    ("radio button", "MB (1,048,576 Byte)"),
}
EXPECTED_FIGURES = {
    # accessible name (the figure shown), description
    ("0원", "기본요금"),
    ("0원", "데이터 (패킷)"),
    ("0원", "음성(도수)"),
    ("0 패킷", "무료패킷"),
    ("0원", "기본료"),
    ("0원", "음성 통화료"),
    ("0원", "데이터 사용"),
    ("0 패킷", "패킷 사용"),
    ("0원", "총 사용료"),
    ("0 도수", "도수 사용"),
    ("0 원", "계산 된 예상 요금"),
}


def find_application(pid, seconds=15):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.get_process_id() == pid and app.childCount > 0:
                return app
        time.sleep(0.2)
    return None


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([sys.argv[1]], env=env)
    try:
        app = find_application(program.pid)
        if app is None:
            print("the calculator did not appear on the accessibility bus")
            return 1
        heard = [(n.getRoleName(), n.name, n.description) for n in walk(app)]
        names = {(role, name) for role, name, _ in heard}
        figures = {(name, description) for _, name, description in heard if description}
        missing = sorted(EXPECTED_NAMES - names) + sorted(EXPECTED_FIGURES - figures)
        for item in missing:
            print("not heard:", item)
        print(f"{len(heard)} accessible objects read, {len(missing)} expected ones missing")
        return 1 if missing else 0
    finally:
        program.terminate()
        program.wait()


if __name__ == "__main__":
    sys.exit(main())
