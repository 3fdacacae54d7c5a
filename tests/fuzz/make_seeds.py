#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets: realistic inputs, full-width digits, huge and tiny
exponents and empty texts. The display and calculation targets read their input through
FuzzedDataProvider, so their seeds are laid out the way it takes bytes: texts from the front,
numbers and choices from the back."""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

NUMBER_TEXTS = [
    "", "0", "-0", "0.15", "0.1", "0.05", "8.0207", "30.07", "100", "20", "58.87", "-3", "+2",
    "1e309", "-1e309", "1e-320", "4.9e-324", "1.7976931348623157e308", "1E-5", "1e15",
    "０．１５", "－５", "１Ｅ２", "８．０２０７", "\u3000 12 \u3000", "ＮａＮ", "nan", "inf",
    "2147483647", "2147483648", "-2147483648", "-2147483649", "1,5", "0x10", "\u200f5", "12\x07",
    "9" * 400,
]


class Provider:
    """Builds an input that FuzzedDataProvider reads back as the given sequence of calls."""

    def __init__(self):
        self.front = bytearray()
        self.back = bytearray()  # in the order the provider consumes them

    def integral(self, value, low, high):
        span = high - low
        raw = value - low
        count = 0
        while count < 8 and (span >> (8 * count)) > 0:
            count += 1
        self.back += raw.to_bytes(count, "big")

    def boolean(self, value):
        self.back.append(1 if value else 0)

    def text(self, value):
        encoded = value.encode("utf-8")
        self.front += encoded.replace(b"\\", b"\\\\") + b"\\x"

    def data(self):
        return bytes(self.front) + bytes(reversed(self.back))


def write(corpus, name, data):
    folder = os.path.join(HERE, "corpus", corpus)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


def parse_seeds():
    for i, text in enumerate(NUMBER_TEXTS):
        write("parse", f"text{i:02d}", text.encode("utf-8"))


def display_seeds():
    values = [0.0, -0.0, 1.999, 999.999, 1000.0, 1234.5, 0.5, 0.0005, 0.001, 1e-5, 1e15,
              1e7, 12345678.0, 3.14159265, -5.0, 5e-324, 1.7976931348623157e308, 2147483648.0]
    for rule in range(6):
        for i, value in enumerate(values):
            p = Provider()
            p.integral(rule, 0, 5)
            for number in (value, values[-1 - i]):
                p.boolean(True)
                p.integral(struct.unpack("<Q", struct.pack("<d", number))[0], 0, 2**64 - 1)
            if rule == 1:
                p.boolean(i % 2 == 0)
            if rule == 5:
                p.front += "12.3456789 ０．１２３４５６７８ 1.5E-6".encode("utf-8")
            write("display", f"rule{rule}_{i:02d}", p.data())


# Start-up fields of the window for each method, then a two-point case and hostile ones.
STARTUP = {
    "age": "20", "life": "58.87", "background": "0.05", "threshold": "0.0001", "first": "0.15",
    "second": "0.1", "half1": "8.0207", "half2": "30.07", "percent1": "100", "percent2": "0",
    "stay": "", "food": "0",
}


def calculation_fields(p, method, texts, first_day, second_day, stay_checked):
    def text(name):
        p.boolean(False)
        p.text(texts[name])

    p.integral(method, -1, 5)
    for name in ("age", "life", "background", "threshold", "first"):
        text(name)
    p.integral(1, -1, 5)
    text("second")
    p.integral(1, -1, 5)
    text("half1")
    p.integral(1, -1, 3)
    text("half2")
    p.integral(2, -1, 3)
    text("percent1")
    text("percent2")
    p.boolean(stay_checked)
    text("stay")
    p.integral(0, -1, 2)
    p.boolean(True)  # take the looked-up life expectancy (every seed's age is in the tables)
    for _ in range(6):
        text("food")
    for day in (first_day, second_day):
        p.boolean(True)
        p.integral(day, -40000, 40000)


def calculation_seeds():
    cases = []
    for method in range(5):
        cases.append((f"startup_method{method}", method, STARTUP, -4000, 0, False))
    cases.append(("two_points_a_month_apart", 1, dict(STARTUP, first="0.3"), -30, 0, True))
    cases.append(("full_width", 2, dict(STARTUP, first="０．１５", half1="８"), -100, 0, False))
    cases.append(("huge_exponents", 3, dict(STARTUP, first="1e300", background="1e-300",
                                            food="1e300"), -4000, 0, True))
    cases.append(("tiny_exponents", 4, dict(STARTUP, first="1e-300", second="1e-310",
                                            half1="1e-300"), -4000, 0, False))
    cases.append(("empty_texts", 2, {name: "" for name in STARTUP}, 0, 0, True))
    for name, method, texts, first_day, second_day, stay in cases:
        p = Provider()
        calculation_fields(p, method, texts, first_day, second_day, stay)
        calculation_fields(p, method, texts, first_day, second_day, stay)
        write("calculation", name, p.data())


if __name__ == "__main__":
    parse_seeds()
    display_seeds()
    calculation_seeds()
    sys.exit(0)
