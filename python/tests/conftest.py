"""What the module's tests share: tavlor-calc run on the same option texts, and values compared
bit for bit with the numbers of its CSV."""

import csv
import io
import os
import subprocess

import numpy as np
import pytest


def calc_arguments(options):
    """tavlor-calc's options for option texts, a repeated one given once per text."""
    arguments = []
    for name, text in options.items():
        for item in text.split(";") if name == "id" else [text]:
            arguments += [f"--{name}", item]
    return arguments


class Calc:
    """The built tavlor-calc (TAVLOR_CALC)."""

    def __init__(self, path):
        self.path = path

    def run(self, calculation, arguments, check=True):
        done = subprocess.run([self.path, calculation, *arguments], capture_output=True)
        if check and done.returncode != 0:
            raise AssertionError(f"tavlor-calc {calculation} failed: {done.stderr.decode()}")
        return done

    def csv(self, calculation, arguments, check=True):
        """The CSV's header and its records; with check=False also when some cases failed."""
        text = self.run(calculation, [*arguments, "--csv"], check).stdout.decode()
        header, *records = csv.reader(io.StringIO(text))
        return header, records

    def refusal(self, calculation, arguments):
        """The message and status of a case tavlor-calc does not give, without its prefix."""
        done = self.run(calculation, arguments, check=False)
        prefix = f"tavlor-calc: {calculation}: "
        message = done.stderr.decode().rstrip("\n")
        assert message.startswith(prefix), message
        return message[len(prefix):], done.returncode


@pytest.fixture(scope="session")
def calc():
    return Calc(os.environ["TAVLOR_CALC"])


def same_value(value, text):
    """Whether a value of the module is the one a CSV field writes: a number to the bit in
    its own precision, a flag, a text, or nothing for an empty field."""
    if value is None:
        return text == ""
    if isinstance(value, (bool, np.bool_)):
        return text == ("true" if value else "false")
    if isinstance(value, str):
        return text == value
    if isinstance(value, np.float32):
        return np.float32(text).view(np.uint32) == value.view(np.uint32)
    if isinstance(value, np.float64):
        return np.float64(text).view(np.uint64) == value.view(np.uint64)
    raise AssertionError(f"a value of type {type(value).__name__}")
