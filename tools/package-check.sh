#!/usr/bin/env bash
# Builds the Debian package, installs it with apt-get as a user would, and checks that the
# installed program starts from its menu entry and shows its main window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends x11-utils desktop-file-utils >/dev/null
cmake --preset default
cmake --build --preset default -j "$(nproc)" --target halvenor
(cd build/default && cpack -G DEB >/dev/null)
deb=$(ls build/default/halvenor_*.deb | head -n 1)
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$deb" >/dev/null
desktop-file-validate /usr/share/applications/halvenor.desktop
test -f /usr/share/halvenor/manual/index.html
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/halvenor.desktop)
xvfb-run -a bash -c '
  '"$exec_line"' & pid=$!
  for _ in $(seq 1 50); do
    if xwininfo -root -tree | grep -q "Halvenor v0.73"; then kill $pid; wait $pid 2>/dev/null; echo "installed program shows its window"; exit 0; fi
    kill -0 $pid 2>/dev/null || { echo "installed program exited early"; exit 1; }
    sleep 0.2
  done
  kill $pid; echo "no main window within 10 s"; exit 1'
