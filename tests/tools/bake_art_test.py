"""Runs the art baker on a small folder of its own."""

import itertools
import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BAKER = Path(__file__).resolve().parents[2] / "tools" / "bake_art.py"


class BakeArtTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.source, self.out = Path(folder.name, "art"), Path(folder.name, "out")
        self.write_svg("parts/shapes", "", '<circle id="dot" r="9" fill="{suit.paint}"/>')
        self.write_svg("app/icon", 'width="8" height="8"')
        self.write_svg("kit/panel", 'width="80" height="40" data-border="1 2 3 4" data-scale="0.5"')
        self.write_svg(
            "card/face",
            'width="1000" height="1000" data-each="suit second=suit" data-key="card/{suit}_{second}"',
            '<use href="#dot"/>',
        )
        suits = {suit: {"paint": suit.lower()} for suit in ("Red", "Green", "Blue")}
        (self.source / "variants.json").write_text(json.dumps({"suit": suits}))
        (self.source / "pages.json").write_text(json.dumps({"cards": ["card/*"]}))

    def write_svg(self, name, attributes, body=""):
        path = self.source / f"{name}.svg"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" {attributes}>{body}</svg>')

    def bake(self):
        return subprocess.run([sys.executable, BAKER, self.source, self.out], capture_output=True, text=True)

    def test_packs_every_variant_apart_and_within_its_page(self):
        self.assertEqual(self.bake().returncode, 0)
        atlas = json.loads((self.out / "atlas.json").read_text())
        self.assertEqual([page["file"] for page in atlas["pages"]], ["cards-0.png", "cards-1.png", "kit-0.png"])
        self.assertEqual(len(atlas["sprites"]), 7)
        self.assertEqual(
            atlas["sprites"]["kit/panel"], {"page": 2, "rect": [8, 8, 40, 20], "size": [80, 40], "border": [1, 2, 3, 4]}
        )
        for sprite in atlas["sprites"].values():
            (x, y, width, height), page = sprite["rect"], atlas["pages"][sprite["page"]]
            self.assertTrue(x + width < page["width"] <= 2048 and y + height < page["height"] <= 2048)
        for a, b in itertools.combinations(atlas["sprites"].values(), 2):
            if a["page"] == b["page"]:
                (ax, ay, aw, ah), (bx, by, bw, bh) = a["rect"], b["rect"]
                self.assertGreaterEqual(max(bx - ax - aw, ax - bx - bw, by - ay - ah, ay - by - bh), 8)

    def test_a_changed_part_redraws_its_users_alone(self):
        self.bake()
        before = (self.out / "cards-0.png").read_bytes()
        self.assertIn("(0 drawn anew)", self.bake().stdout)
        self.write_svg("parts/shapes", "", '<circle id="dot" r="90"/>')
        self.assertIn("(6 drawn anew)", self.bake().stdout)
        self.assertNotEqual((self.out / "cards-0.png").read_bytes(), before)

    def test_sharp_sprites_leave_the_soft_ones_a_page_of_their_own(self):
        self.write_svg("kit/icon", 'width="16" height="16"')
        self.write_svg("kit/avatar", 'width="16" height="16" data-scale="1.5"')  # Drawn larger than it is.
        self.write_svg("splash/logo", 'width="16" height="16"')
        self.write_svg("splash/background", 'width="40" height="40" data-scale="0.5"')
        self.assertEqual(self.bake().returncode, 0)
        atlas = json.loads((self.out / "atlas.json").read_text())
        pages = {page["file"]: page["texelsPerUnit"] for page in atlas["pages"]}
        files = {key: atlas["pages"][sprite["page"]]["file"] for key, sprite in atlas["sprites"].items()}
        self.assertEqual(
            [files[key] for key in ("kit/icon", "kit/panel", "kit/avatar")], ["kit-0.png", "kit-1.png", "kit-1.png"]
        )
        self.assertEqual((pages["kit-0.png"], pages["kit-1.png"], pages["cards-0.png"]), (1, 0.5, 1))
        self.assertEqual(pages["splash-0.png"], 0.5)
        self.assertNotIn("splash-1.png", pages)

    def test_a_faulty_source_is_named(self):
        for attributes, body, message in [
            ('width="8" height="8"', '<use href="#absent"/>', "'absent' is not defined"),
            ('width="8" height="8" data-key="kit/panel"', "", "is made twice"),
            ('width="4000" height="8"', "", "too large for a page"),
            ('width="8" height="8"', "<g>", "faulty.svg"),
        ]:
            with self.subTest(message):
                self.write_svg("kit/faulty", attributes, body)
                result = self.bake()
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)


if __name__ == "__main__":
    unittest.main()
