#!/usr/bin/env python3
"""The include check on small fixture trees: each case plants one include and expects a verdict."""
import contextlib
import importlib.util
import io
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "scripts", "include-check.py")
spec = importlib.util.spec_from_file_location("include_check", SCRIPT)
include_check = importlib.util.module_from_spec(spec)
spec.loader.exec_module(include_check)

# Files every fixture holds (empty headers), so an include has something to find.
TREE = [
    "Platform/Core/Log.h",
    "Common/Option/Option.h",
    "Quillmoor/GameSave/PlayerSave.h",
    "Quillmoor/UI/Core/Popup.h",
    "Quillmoor/UI/Common/Catalog.h",
    "Quillmoor/UI/MainScreen.h",
    "Quillmoor/Board/ItemManager.h",
    "Quillmoor/Board/IItemManager.h",
    "Quillmoor/Board/BoardSave.h",
    "Quillmoor/Board/Save/Commands/MoveItemCommand.h",
    "Quillmoor/Board/ItemDataVariables.h",
    "Quillmoor/Board/ItemData.h",
    "Quillmoor/Board/IItemData.h",
    "Quillmoor/Board/ItemMergedSignal.h",
    "Quillmoor/Items/ItemPresenter.h",
    "Quillmoor/Root/GameContextInstaller.h",
]

# (file that includes, what it includes, the break's reason or None for allowed)
CASES = [
    ("Common/Option/Extra.h", "Quillmoor/Board/ItemManager.h", "runs up from the Common to the features"),
    ("Platform/Core/Extra.cpp", "Common/Option/Option.h", "runs up from the Platform to the Common"),
    ("Quillmoor/UI/Core/Extra.h", "Quillmoor/Items/ItemPresenter.h", "runs up from the screen framework"),
    ("Quillmoor/UI/Common/Extra.h", "Quillmoor/UI/MainScreen.h", "runs up from the screen framework"),
    ("Quillmoor/GameSave/Extra.h", "Quillmoor/UI/Core/Popup.h", "runs up from the saves"),
    ("Quillmoor/GameSave/Extra.h", "Quillmoor/Board/ItemDataVariables.h", "runs up from the saves"),
    ("Quillmoor/Board/Extra.cpp", "Quillmoor/Root/GameContextInstaller.h", "runs up from the features to the Root"),
    ("Quillmoor/Items/Extra.cpp", "Quillmoor/Board/ItemManager.h", "takes Board's class where IItemManager.h"),
    ("Quillmoor/Board/BoardSave.h", "Quillmoor/Board/ItemDataVariables.h", "runs up from the saves"),
    # Allowed.
    ("Quillmoor/GameSave/Extra.h", "Quillmoor/Board/BoardSave.h", None),
    ("Quillmoor/GameSave/Extra.h", "Quillmoor/Board/Save/Commands/MoveItemCommand.h", None),
    ("Quillmoor/UI/Core/Extra.h", "Quillmoor/UI/Common/Catalog.h", None),
    ("Quillmoor/UI/MainScreen.cpp", "Quillmoor/UI/Core/Popup.h", None),
    ("Quillmoor/Items/Extra.cpp", "Quillmoor/Board/IItemManager.h", None),
    ("Quillmoor/Items/Extra.cpp", "Quillmoor/Board/ItemMergedSignal.h", None),
    ("Quillmoor/Items/Extra.cpp", "Quillmoor/Board/ItemDataVariables.h", None),
    ("Quillmoor/Items/Extra.cpp", "Quillmoor/Board/ItemData.h", None),
    ("Quillmoor/Board/Extra.cpp", "Quillmoor/Board/ItemManager.h", None),
    ("Quillmoor/Root/Extra.cpp", "Quillmoor/Board/ItemManager.h", None),
    ("Quillmoor/Board/Extra.cpp", "Common/Option/Option.h", None),
    # A cheat named like a save record is a feature file.
    ("Quillmoor/Board/Cheats/ClearBoardSave.h", "Quillmoor/UI/MainScreen.h", None),
    ("Common/Option/Extra.h", "Quillmoor/Board/NoSuchFile.h", None),
]


def write(root, path, text=""):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


def fixture(root, includer, included):
    for path in TREE:
        write(root, path)
    write(root, includer, f'#pragma once\n\n#include <vector>\n#include "{included}"\n')


def run(argv):
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        code = include_check.main(argv)
    return code, out.getvalue()


class IncludeCheckTest(unittest.TestCase):
    def test_each_planted_include_gets_its_verdict(self):
        for includer, included, reason in CASES:
            with self.subTest(includer=includer, included=included), tempfile.TemporaryDirectory() as root:
                fixture(root, includer, included)
                code, out = run([root])
                strict_code, _ = run([root, "--strict"])
                if reason is None:
                    self.assertEqual((code, strict_code), (0, 0), out)
                    self.assertIn("0 breaks", out)
                else:
                    self.assertIn(f"{includer}:4: includes {included}: {reason}", out)
                    # An upward include always fails; a neighbour's service fails once strict.
                    self.assertEqual(code, 1 if reason.startswith("runs up") else 0, out)
                    self.assertEqual(strict_code, 1, out)

    def test_a_pending_break_passes_and_a_new_one_fails(self):
        with tempfile.TemporaryDirectory() as root:
            fixture(root, "Quillmoor/UI/Core/Extra.h", "Quillmoor/Items/ItemPresenter.h")
            pending = os.path.join(root, "pending.txt")
            write(root, "pending.txt", "# waits for its move\nQuillmoor/UI/Core/Extra.h -> Quillmoor/Items/ItemPresenter.h\n")
            code, out = run([root, "--pending", pending])
            self.assertEqual(code, 0, out)

            write(root, "Quillmoor/UI/Core/Other.h", '#include "Quillmoor/UI/MainScreen.h"\n')
            code, out = run([root, "--pending", pending])
            self.assertEqual(code, 1, out)
            self.assertIn("Quillmoor/UI/Core/Other.h:1: includes Quillmoor/UI/MainScreen.h", out)
            self.assertNotIn("Extra.h:", out)

    def test_a_pending_line_whose_break_is_gone_is_named_and_fails_when_strict(self):
        with tempfile.TemporaryDirectory() as root:
            fixture(root, "Quillmoor/Items/Extra.cpp", "Quillmoor/Board/IItemManager.h")
            pending = os.path.join(root, "pending.txt")
            write(root, "pending.txt", "Quillmoor/Items/Extra.cpp -> Quillmoor/Board/ItemManager.h\n")
            code, out = run([root, "--pending", pending])
            self.assertEqual(code, 0, out)
            self.assertIn("'Quillmoor/Items/Extra.cpp -> Quillmoor/Board/ItemManager.h' no longer breaks a rule", out)
            self.assertEqual(run([root, "--pending", pending, "--strict"])[0], 1)

    def test_write_pending_lists_todays_breaks_and_then_passes(self):
        with tempfile.TemporaryDirectory() as root:
            fixture(root, "Common/Option/Extra.h", "Quillmoor/Board/ItemManager.h")
            pending = os.path.join(root, "pending.txt")
            self.assertEqual(run([root, "--pending", pending, "--write-pending"])[0], 0)
            with open(pending, encoding="utf-8") as f:
                self.assertIn("Common/Option/Extra.h -> Quillmoor/Board/ItemManager.h\n", f.read())
            self.assertEqual(run([root, "--pending", pending])[0], 0)

    def test_a_malformed_pending_line_is_a_clear_error(self):
        with tempfile.TemporaryDirectory() as root:
            fixture(root, "Quillmoor/Board/Extra.cpp", "Common/Option/Option.h")
            write(root, "pending.txt", "Quillmoor/Board/Extra.cpp Common/Option/Option.h\n")
            code, out = run([root, "--pending", os.path.join(root, "pending.txt")])
            self.assertEqual(code, 2)
            self.assertIn("not 'from -> to'", out)


if __name__ == "__main__":
    unittest.main()
