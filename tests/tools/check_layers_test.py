#!/usr/bin/env python3
"""The layer check on a small tree built with the real layer table: clean, then with one planted include
at a time (upward, sideways, relative, out of the engine), then on the repository itself."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CHECK = os.path.join(REPO, "tools", "check_layers.py")

CLEAN = {
    "platform/core/Object.h": '#pragma once\n#include <string>\n',
    "platform/core/World.h": '#pragma once\n#include "platform/core/Object.h"\n',
    "store_core/shelves/Shelf.h": '#pragma once\n#include "platform/core/World.h"\n',
    "store_core/shelves/Shelf.cpp": '#include "store_core/shelves/Shelf.h"\n\n#include "imgui.h"\n',
    "store_core/build/Ghost.cpp": '#include "store_core/shelves/Shelf.h"\n',
    "customers_checkout_staff/staff/Stocker.h": '#pragma once\n#include "store_core/shelves/Shelf.h"\n',
    "app_shell/Menu.h": "#pragma once\n",
    "frontend/Window.cpp": '#include "platform/core/World.h"\n',
    "tests/store_core/shelves/ShelfTests.cpp": '#include "store_core/shelves/Shelf.h"\n',
}


def run(root):
    return subprocess.run([sys.executable, CHECK, "--root", root], capture_output=True, text=True)


class LayerCheck(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        os.makedirs(os.path.join(self.root, "docs"))
        shutil.copy(os.path.join(REPO, "docs", "architecture.md"), os.path.join(self.root, "docs"))
        for path, text in CLEAN.items():
            self.write(path, text)

    def tearDown(self):
        shutil.rmtree(self.root)

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write(text)

    def test_a_clean_tree_passes(self):
        r = run(self.root)
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)

    def test_a_planted_include_fails_with_its_file_and_line(self):
        cases = [
            ("upward", "store_core/shelves/Shelf.cpp", '#include "customers_checkout_staff/staff/Stocker.h"',
             "store_core/shelves/Shelf.cpp:4:"),
            ("sideways", "frontend/Window.cpp", '#include "store_core/shelves/Shelf.h"', "frontend/Window.cpp:2:"),
            ("out of the engine", "platform/core/World.h", '#include "store_core/shelves/Shelf.h"',
             "platform/core/World.h:3:"),
            ("relative", "store_core/shelves/Shelf.h", '#include "../../customers_checkout_staff/staff/Stocker.h"',
             "store_core/shelves/Shelf.h:3:"),
            ("in the build room", "store_core/build/Ghost.cpp", '#include "app_shell/Menu.h"',
             "store_core/build/Ghost.cpp:2:"),
            ("test above its layer", "tests/store_core/shelves/ShelfTests.cpp",
             '#include "customers_checkout_staff/staff/Stocker.h"', "tests/store_core/shelves/ShelfTests.cpp:2:"),
        ]
        for name, path, line, where in cases:
            with self.subTest(name):
                self.write(path, CLEAN[path] + line + "\n")
                r = run(self.root)
                self.assertEqual(r.returncode, 1, r.stdout + r.stderr)
                self.assertEqual(len(r.stdout.splitlines()), 1, r.stdout)
                self.assertTrue(r.stdout.startswith(where), r.stdout)
                self.write(path, CLEAN[path])

    def test_a_folder_without_a_row_fails(self):
        self.write("newfolder/Thing.cpp", "int x;\n")
        r = run(self.root)
        self.assertEqual(r.returncode, 1)
        self.assertIn("newfolder/Thing.cpp:1:", r.stdout)

    def test_it_runs_the_same_from_a_shell_or_on_its_own(self):
        # Every other tool is run as `bash tools/<name>`; the check must answer the same way.
        self.write("store_core/shelves/Shelf.cpp",
                   CLEAN["store_core/shelves/Shelf.cpp"] + '#include "customers_checkout_staff/staff/Stocker.h"\n')
        for how in (["bash", CHECK], ["sh", CHECK], [CHECK]):
            with self.subTest(" ".join(how[:-1]) or "on its own"):
                r = subprocess.run(how + ["--root", self.root], capture_output=True, text=True)
                self.assertEqual(r.returncode, 1, r.stdout + r.stderr)
                self.assertTrue(r.stdout.startswith("store_core/shelves/Shelf.cpp:4:"), r.stdout + r.stderr)

    def test_the_repository_passes(self):
        r = run(REPO)
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)


if __name__ == "__main__":
    unittest.main()
