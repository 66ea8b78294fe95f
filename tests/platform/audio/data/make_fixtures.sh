#!/bin/sh
# Remakes the test sounds (needs sox with its OGG format).
set -e
cd "$(dirname "$0")"
sox -n -r 22050 -c 1 tone.ogg synth 0.5 sine 440 fade 0.01 0.5 0.05 vol 0.5
sox -n -r 22050 -c 1 blip.ogg synth 0.1 sine 880 fade 0.01 0.1 0.02 vol 0.5
