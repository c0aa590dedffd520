#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the calculator's windows as a screen reader does, over AT-SPI, and
checks what it hears: every input control named, every value label carrying
its figure as its name and what it is as its description; then it types the
worked example by keys and hears each figure of the fee detail with its
working as its description; then it presses 요금제 비교 and reads the
comparison as a table with column headers and readable cells, and the
chart's description in words; then it presses 1년 비교…, types a year by
keys and hears the year's sentence and its plans' sums.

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
    ("push button", "요금제 비교"),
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

# The worked example (Data 라이트, 30 minutes, 20,000 packets) after 계산:
# each figure of the fee detail, and its working as its description.
WORKED_EXAMPLE = {
    ("15,000.00원", "요금제의 한 달 기본요금 15,000.00원"),
    ("1,800 도수", "30분 = 1,800초 = 180 도수 (1 도수 = 10초)\n"
                  "표시된 1,800 도수는 통화 시간을 초로 나타낸 값으로, 도수의 10배입니다."),
    ("11,700.00원", "180 도수 × 65원 = 11,700.00원"),
    ("20,000 패킷", "20,000 패킷 (1 패킷 = 512 Byte)"),
    ("6,000.00원", "(20,000 − 무료 15,000) 패킷 × 1.20원 = 6,000.00원"),
    ("32,700.00원", "15,000.00원 + 11,700.00원 + 6,000.00원 = 32,700.00원"),
}
# Keys as X names them.
KEYS = {"Down": 0xFF54, "Tab": 0xFF09, "Return": 0xFF0D, "End": 0xFF57, "BackSpace": 0xFF08,
        "ISO_Left_Tab": 0xFE20}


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


COMPARISON_HEADERS = ["요금제", "기본료", "음성 통화료", "데이터 사용", "총 사용료", "비고"]


def find(app, role, name=None, seconds=10):
    deadline = time.time() + seconds
    while time.time() < deadline:
        for node in walk(app):
            if node.getRoleName() == role and (name is None or node.name == name):
                return node
        time.sleep(0.2)
    return None


def press_button(button):
    actions = button.queryAction()
    actions.doAction(next(i for i in range(actions.nActions) if actions.getName(i) == "Press"))


def press(key):
    keysym = KEYS.get(key) or ord(key)
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    time.sleep(0.05)


def type_worked_example(app):
    """From the plan list, where the focus starts, by keys: Data 라이트 (its
    second row), then each field in turn, its text erased and retyped (the
    window is never active here, so Tab does not select it), then Enter for
    계산. Returns what is missing from the figures' workings."""
    keys = ["Down", "Down"]
    for text in ["0", "30", "0", "20000"]:
        keys += ["Tab", "End"] + ["BackSpace"] * 3 + list(text)
    for key in keys + ["Return"]:
        press(key)
    deadline = time.time() + 10
    while True:
        heard = {(n.name, n.description) for n in walk(app) if n.getRoleName() == "label"}
        missing = sorted(WORKED_EXAMPLE - heard)
        if not missing or time.time() > deadline:
            return missing
        time.sleep(0.2)


def read_comparison(app):
    """Presses 요금제 비교 and returns what is missing from the comparison."""
    button = find(app, "push button", "요금제 비교")
    if button is None:
        return ["the comparison button"]
    press_button(button)
    table_node = find(app, "table")
    if table_node is None:
        return ["the comparison table"]
    table = table_node.queryTable()
    missing = []
    headers = [table.getColumnHeader(c).name for c in range(table.nColumns)]
    if headers != COMPARISON_HEADERS:
        missing.append(f"column headers {COMPARISON_HEADERS}, heard {headers}")
    if table.nRows != 6:
        missing.append(f"six plan rows, heard {table.nRows}")
    first = [table.getAccessibleAt(0, c).name for c in range(table.nColumns)]
    if first[:2] != ["[데이터 중심] Data 슬림형", "7,500.00원"]:
        missing.append(f"the first row's cells, heard {first}")
    chart = find(app, "chart") or next(
        (n for n in walk(app) if n.name == "요금제별 총 사용료 그래프"), None)
    if chart is None:
        missing.append("the chart")
    elif "가장 싼 요금제" not in chart.description:
        missing.append(f"the chart's description, heard {chart.description!r}")
    return missing


# Example 1 of the year: talk minutes and MB of each month, and what the
# sentence says first (the saving against Data 라이트, chosen, follows).
YEAR_TALK = ["40", "35", "90", "60", "30", "45", "80", "50", "40", "70", "30", "55"]
YEAR_DATA = ["2", "8", "1", "3", "5", "2", "10", "6", "1", "4", "2", "7"]
YEAR_SENTENCE = "12개월 동안 가장 싼 요금제는 Data 레귤러 플러스 (340,398.00원)입니다."
# Example 2: 30 minutes every month, 2 MB but 30 MB in June; the average
# month points to the plan that costs more over the year (the saving against
# Data 라이트, chosen, comes between).
SECOND_TALK = ["30"] * 12
SECOND_DATA = ["2"] * 5 + ["30"] + ["2"] * 6
SECOND_SENTENCE = "12개월 동안 가장 싼 요금제는 Data 라이트 플러스 (322,195.20원)입니다."
SECOND_AVERAGE = ("한 달 평균 사용량(통화 30분, 데이터 4.33 MB)에서 가장 싼 요금제는 Data 레귤러 "
                  "플러스이지만, 달마다 계산하면 12개월 동안 17,674.80원 더 듭니다.")


def year_keys(talks, datas):
    """Each month's two cells typed over, Tab after each."""
    keys = []
    for talk, data in zip(talks, datas):
        keys += list(talk) + ["Tab"] + list(data) + ["Tab"]
    return keys


def hear_year_sentence(app, expected):
    """The year's sentence as a screen reader hears it, once it begins with
    `expected` or after ten seconds."""
    deadline = time.time() + 10
    while True:
        sentence = find(app, "label", "1년 비교 결과", seconds=1)
        heard = sentence.description if sentence is not None else ""
        if heard.startswith(expected) or time.time() > deadline:
            return heard
        time.sleep(0.2)


def read_year(app):
    """Presses 1년 비교… in the comparison, types Example 1 by keys (the
    focus starts on January's talk time: back out of the table to the unit
    list for MB, then into the table again, each cell's text typed over and
    Tab after it), then Example 2 over it (Shift+Tab from the check box after
    the table back to December, and on to January), and returns what is
    missing from the year's sentences and its table of plans."""
    button = find(app, "push button", "1년 비교(Y)…")
    if button is None:
        return ["the year's button"]
    press_button(button)
    if find(app, "table", "월별 사용량") is None:
        return ["the year's months"]
    for key in ["ISO_Left_Tab"] * 3 + ["End"] + ["Tab"] * 3 + year_keys(YEAR_TALK, YEAR_DATA):
        press(key)
    heard = hear_year_sentence(app, YEAR_SENTENCE)
    missing = []
    if not heard.startswith(YEAR_SENTENCE):
        missing.append(f"the year's sentence, heard {heard!r}")
    plans = find(app, "table", "요금제별 합계")
    cells = []
    if plans is not None:
        table = plans.queryTable()
        cells = [table.getAccessibleAt(4, c).name for c in range(table.nColumns)]
    if cells[1:] != ["340,398.00원", "28,366.50원", "6개월", "최저"]:
        missing.append(f"Data 레귤러 플러스's year, heard {cells}")
    for key in ["ISO_Left_Tab"] * 24 + year_keys(SECOND_TALK, SECOND_DATA):
        press(key)
    heard = hear_year_sentence(app, SECOND_SENTENCE)
    if not heard.startswith(SECOND_SENTENCE) or SECOND_AVERAGE not in heard:
        missing.append(f"the second year's sentence, heard {heard!r}")
    return missing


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
        missing += type_worked_example(app)
        missing += read_comparison(app)
        missing += read_year(app)
        for item in missing:
            print("not heard:", item)
        print(f"{len(heard)} accessible objects read, {len(missing)} expected ones missing")
        return 1 if missing else 0
    finally:
        program.terminate()
        program.wait()


if __name__ == "__main__":
    sys.exit(main())
