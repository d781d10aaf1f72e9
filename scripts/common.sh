# Shared by the run and test scripts: ccache that survives a fresh clone, and the job count.
export CCACHE_BASEDIR="$ROOT"
export CCACHE_NOHASHDIR=1
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# The sanitized, release and fuzz builds together outgrow ccache's default 5 GB.
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-25G}"
JOBS="${JOBS:-$(nproc)}"
