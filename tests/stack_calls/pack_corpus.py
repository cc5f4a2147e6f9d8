#!/usr/bin/env python3
"""Packs a libFuzzer corpus directory (after -merge=1) into one file of
records: u32 little-endian length, then the input's octets."""
import os
import struct
import sys


def main():
    src, dst = sys.argv[1], sys.argv[2]
    with open(dst, "wb") as out:
        for name in sorted(os.listdir(src)):
            with open(os.path.join(src, name), "rb") as f:
                data = f.read()
            out.write(struct.pack("<I", len(data)) + data)


if __name__ == "__main__":
    main()
