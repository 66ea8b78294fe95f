#!/bin/sh
# Rebuilds every game sound under assets/sounds/ from the inputs in this
# folder, then decodes them all and checks levels, lengths and loop seams.
# Needs (Debian): python3 espeak-ng sox libsox-fmt-all vorbis-tools.
set -eu
here=$(cd "$(dirname "$0")" && pwd)

missing=""
for tool in python3 espeak-ng sox oggenc; do
    command -v "$tool" >/dev/null 2>&1 || missing="$missing $tool"
done
if [ -n "$missing" ]; then
    echo "soundgen: missing$missing" >&2
    echo "install with: apt-get install python3 espeak-ng sox libsox-fmt-all vorbis-tools" >&2
    exit 1
fi
if ! sox -h 2>/dev/null | grep -q ' vorbis'; then
    echo "soundgen: sox cannot read Ogg Vorbis; apt-get install libsox-fmt-all" >&2
    exit 1
fi

exec python3 "$here/soundgen.py" "$@"
