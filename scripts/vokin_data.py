"""What scripts/make-exercises and scripts/make-textbook-pictures share: a city
drawn as text made into the bytes of a city file, and running vokin-run."""
import subprocess
import sys

ARROWS = {">": 1, "^": 2, "<": 3, "v": 4}


def city_bytes(rows, robot=None):
    """Rows north first: . empty, z wall, 1-9 marks, the robot as > ^ < v on an
    empty field; or robot given as (X, Y, heading) when it stands on marks."""
    fields = []
    for y, row in enumerate(rows, 1):
        codes = ""
        for x, c in enumerate(row, 1):
            if c in ARROWS:
                robot = (x, y, ARROWS[c])
                c = "."
            codes += " " if c == "." else c
        fields.append(codes)
    if robot is None:
        sys.exit("vokin_data: no robot in the city")
    lines = [str(len(rows[0])), str(len(rows)), *fields, *map(str, robot)]
    return "".join(line + "\r\n" for line in lines).encode("cp1250")


def run(tool, *args, quiet=False):
    """Runs vokin-run; stops the script when it fails, or prints anything while quiet is asked."""
    result = subprocess.run([tool, "--max-actions", "1000000", *args], capture_output=True, text=True)
    if result.returncode != 0 or (quiet and result.stdout):
        sys.exit(f"vokin-run {' '.join(args)}: exit {result.returncode}\n{result.stdout}{result.stderr}")
    return result.stdout
