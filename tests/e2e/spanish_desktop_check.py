# SPDX-License-Identifier: GPL-3.0-or-later
"""The two things spanish_desktop_check.sh cannot do in the shell.

  spanish_desktop_check.py ending RECORDING REFERENCE...
      Which of the references the sound in the recording ends with: prints
      the reference's index (from 0) and how alike the two are, from -1 to 1.
      The game draws its greeting at random, so a recording is told apart by
      the shape of its loudness over time: the same voice saying the same
      text makes the same shape, whatever was said before it.

  spanish_desktop_check.py shows TEXT
      Waits until a screen reader finds, in the running game, a showing
      object named TEXT; exit status 1 when it does not within 20 seconds,
      after printing the names of the objects that show.
"""
import array
import sys
import wave

# Loudness is taken over 10 ms; sound is any frame with a sample above 1 % of
# full scale, as the shell's sound_seconds takes it.
FRAME_SECONDS = 0.01
SOUND = 32768 // 100
# The ends of two recordings of one text line up to within a frame or two.
SHIFTS = range(-3, 4)


def loudness(path):
    """Mean loudness of each frame of the sound, from its first sample above
    the threshold to its last. The frames are counted back from the last, so
    that two recordings of one text are cut into frames at the same places."""
    with wave.open(path) as w:
        channels, rate = w.getnchannels(), w.getframerate()
        if w.getsampwidth() != 2:
            raise SystemExit(f"{path}: expected 16-bit samples")
        samples = array.array("h", w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        samples.byteswap()
    loud = [i for i, s in enumerate(samples) if abs(s) > SOUND]
    if not loud:
        return []
    first, end = loud[0] - loud[0] % channels, loud[-1] - loud[-1] % channels + channels
    step = int(rate * FRAME_SECONDS) * channels
    frames = [samples[max(first, stop - step):stop] for stop in range(end, first, -step)]
    return [sum(map(abs, f)) / len(f) for f in reversed(frames)]


def correlation(x, y):
    n = len(x)
    if n < 2:
        return -1.0
    mx, my = sum(x) / n, sum(y) / n
    sxy = sum((a - mx) * (b - my) for a, b in zip(x, y))
    sx = sum((a - mx) ** 2 for a in x)
    sy = sum((b - my) ** 2 for b in y)
    return sxy / (sx * sy) ** 0.5 if sx and sy else -1.0


def likeness_of_ending(recording, reference):
    """How alike the recording's last len(reference) frames are to the
    reference, the best over a few frames' shift of the ends."""
    best = -1.0
    for shift in SHIFTS:
        # shift > 0: the recording's sound ends `shift` frames after the
        # reference's would; its last frames are then left out.
        end = len(recording) - max(shift, 0)
        length = len(reference) - max(-shift, 0)
        if length < 2 or end - length < 0:
            continue
        best = max(best, correlation(recording[end - length:end], reference[:length]))
    return best


def ending(recording_path, reference_paths):
    recording = loudness(recording_path)
    scores = [likeness_of_ending(recording, loudness(p)) for p in reference_paths]
    best = max(range(len(scores)), key=scores.__getitem__)
    print(best, f"{scores[best]:.3f}")


def shows(text):
    from atspi_tree import app, descendants, showing, wait_for

    def named():
        game = app()
        for window in game or []:
            if window is None or not showing(window):
                continue
            for acc in descendants(window):
                if acc.name == text and showing(acc):
                    return acc
        return None

    if wait_for(named, 20) is not None:
        return 0
    game = app()
    names = sorted({a.name for w in game or [] if w is not None and showing(w)
                    for a in descendants(w) if a.name and showing(a)})
    print(f"no showing object is named {text!r}; those that show: {names}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    if len(sys.argv) >= 4 and sys.argv[1] == "ending":
        ending(sys.argv[2], sys.argv[3:])
    elif len(sys.argv) == 3 and sys.argv[1] == "shows":
        sys.exit(shows(sys.argv[2]))
    else:
        sys.exit(__doc__)
