"""Runs the page baker, given as the first argument, on small pages of its own."""

import json
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib
from pathlib import Path

BAKER = None
SIDE = 64
OPAQUE = (200, 120, 40, 255)
CLEAR = (0, 0, 0, 0)


def write_png(path, pixels):
    """Writes rows of RGBA tuples as a PNG file."""
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\0" + bytes(channel for pixel in row for channel in pixel) for row in pixels)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def page(clear=lambda x, y: False, colour=OPAQUE):
    """An opaque page with the pixels for which `clear` holds clear."""
    return [[CLEAR if clear(x, y) else colour for x in range(SIDE)] for y in range(SIDE)]


class BakePagesTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.art = Path(folder.name)

    def bake(self, pixels, sprite, mipmapped=True):
        write_png(self.art / "page-0.png", pixels)
        size = {"width": len(pixels[0]), "height": len(pixels)}
        atlas = {
            "pages": [{"file": "page-0.png"} | size | {"mipmapped": mipmapped, "texelsPerUnit": 1}],
            "sprites": {"kit/board": {"page": 0, "rect": [8, 8, 48, 48], "size": [96, 96]} | sprite},
        }
        return self.run_baker(atlas)

    def run_baker(self, atlas):
        (self.art / "atlas.json").write_text(json.dumps(atlas))
        return subprocess.run([BAKER, self.art], capture_output=True, text=True)

    def test_a_picture_that_lets_anything_through_its_promise_at_any_mipmap_fails_the_bake(self):
        # 8 pixels in from each side of the picture, which lies from 8 to 56.
        middle = {"opaqueInside": [16, 16, 16, 16], "border": [24, 24, 24, 24]}
        cases = [
            ("opaque everywhere", page(), {"opaque": True}, None),
            ("clear past a bleed of 4, read at the smallest mipmap alone", page(lambda x, y: x < 4), {"opaque": True}, 3),
            ("one pixel short of opaque", [[(*OPAQUE[:3], 254) if (x, y) == (30, 40) else OPAQUE for x in range(SIDE)]
                                           for y in range(SIDE)], {"opaque": True}, 0),
            ("clear around the middle", page(lambda x, y: min(x, y) < 8), middle, None),
            ("clear where the middle's filter reaches at half size", page(lambda x, y: x < 13), middle, 2),
            ("a picture that promises nothing", page(lambda x, y: True), {}, None),
        ]
        for name, pixels, sprite, level in cases:
            with self.subTest(name):
                result = self.bake(pixels, sprite)
                if level is None:
                    self.assertEqual(result.returncode, 0, result.stderr)
                    self.assertTrue((self.art / "page-0.blocks").exists())
                else:
                    self.assertNotEqual(result.returncode, 0)
                    self.assertIn(f"kit/board promises that nothing shows through it, but in page-0.png at mipmap {level}",
                                  result.stderr)
                    self.assertFalse((self.art / "page-0.blocks").exists())

    def test_a_page_is_baked_again_only_when_its_picture_or_its_promises_change(self):
        self.assertIn("(1 anew)", self.bake(page(), {}).stdout)
        self.assertIn("(0 anew)", self.bake(page(), {}).stdout)
        self.assertIn("(1 anew)", self.bake(page(colour=(10, 20, 30, 255)), {}).stdout)
        self.assertIn("(1 anew)", self.bake(page(colour=(10, 20, 30, 255)), {"opaque": True}).stdout)
        (self.art / "gone-0.blocks").write_bytes(b"")
        self.assertIn("(0 anew)", self.bake(page(colour=(10, 20, 30, 255)), {"opaque": True}).stdout)
        self.assertFalse((self.art / "gone-0.blocks").exists())

    def test_a_page_whose_sides_its_mipmaps_do_not_halve_evenly_fails_the_bake_naming_it(self):
        cases = [
            ("sides that divide by 8, for 4 mipmaps", 64, 56, True, False),
            ("a width of 60, for 4 mipmaps", 60, 64, True, True),
            ("a height of 62, for 4 mipmaps", 64, 62, True, True),
            ("odd sides, without mipmaps", 63, 61, False, False),
        ]
        for name, width, height, mipmapped, fails in cases:
            with self.subTest(name):
                result = self.bake([[OPAQUE] * width for _ in range(height)], {}, mipmapped)
                if fails:
                    self.assertNotEqual(result.returncode, 0)
                    self.assertIn(f"page-0.png is {width}x{height}, but each side of a page with 4 mipmaps must divide by 8",
                                  result.stderr)
                else:
                    self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual((self.art / "page-0.blocks").exists(), not fails)

    def test_an_atlas_without_pages_bakes_none_and_removes_the_block_files_left(self):
        (self.art / "gone-0.blocks").write_bytes(b"")
        result = self.run_baker({"pages": [], "sprites": {}})
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("Baked 0 pages into blocks (0 anew)", result.stdout)
        self.assertFalse((self.art / "gone-0.blocks").exists())


if __name__ == "__main__":
    BAKER = sys.argv.pop(1)
    unittest.main()
