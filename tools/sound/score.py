"""Plays ABC notation on the General MIDI sound font."""

import os
import re
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from signals import RATE, average_loudness, gain, padded, samples

SOUND_FONT = os.environ.get("SOUND_FONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2")
RING_OUT = "z8 | z8 |"  # The synthesizer stops with the score, so notes need rests in which to die away.


def perform(abc, reverb):
    """The stereo sound of a one-voice tune. A complaint about the notation is an error."""
    with tempfile.TemporaryDirectory() as folder:
        text, midi, pcm = (Path(folder, name) for name in ("tune.abc", "tune.mid", "tune.raw"))
        text.write_text(abc)
        log = subprocess.check_output(["abc2midi", text, "-o", midi], text=True)
        if re.search("Error|Warning", log):
            raise ValueError(f"{log}\n{abc}")
        room = ["-o", "synth.reverb.room-size=0.5", "-o", "synth.reverb.damp=0.4", "-R", str(int(reverb)), "-C", "0"]
        output = ["-r", str(RATE), "-T", "raw", "-O", "float", "-E", "little", "-F", pcm]
        subprocess.run(["fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", *room, *output, SOUND_FONT, midi],
                       check=True, capture_output=True)
        return np.fromfile(pcm, "<f4").reshape(-1, 2).astype(float)


class Score:
    """A piece in 4/4 with eighths as its unit. Comments carry the mix: see docs/content/sound.md."""

    def __init__(self, path):
        self.key = path.stem
        self.header, *self.voices = re.split(r"^V:.*\n", path.read_text(), flags=re.M)
        self.loops = "\n%loop\n" in self.header
        self.loudness = float(re.search(r"^%loudness (\S+)", self.header, re.M)[1])
        bars = {voice.count("|") for voice in self.voices}
        if len(bars) != 1:
            raise ValueError(f"{path}: the voices differ in length: {sorted(bars)} bars")
        tempo = int(re.search(r"^Q:1/4=(\d+)", self.header, re.M)[1])
        self.length = samples(bars.pop() * 4 * 60 / tempo)

    def mixdown(self):
        """All voices at their levels, with three seconds of ringing past the last bar."""
        return sum(padded(self._stem(voice), self.length + samples(3)) for voice in self.voices)

    def _stem(self, voice):
        level, pan = map(float, re.search(r"^%mix (\S+) (\S+)", voice, re.M).groups())
        send = 30 if pan == 0 else 70  # The bass and drums, in the centre, stay nearly dry.
        setup, notes = re.match(r"((?:%.*\n)*)((?s:.*))", voice).groups()
        stem = perform(f"{self.header}{setup}%%MIDI control 91 {send}\n{notes}{RING_OUT}\n", reverb=True)
        stem *= np.sqrt([1 - pan, 1 + pan])
        return stem * gain(level - average_loudness(stem))
