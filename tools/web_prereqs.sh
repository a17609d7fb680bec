# shellcheck shell=bash
# The Debian 12 packages that building, serving and testing the phone app
# need, installed with apt-get when they are missing (as root).  Sourced by
# ./run and tests/web/run:
#
#   . tools/web_prereqs.sh
#   ensure_web_prereqs build          # Emscripten, CMake, Ninja, Node.js, npm and
#                                     # the app's packages (ui/site/: the bundler)
#   ensure_web_prereqs serve          # npm and the web server's packages (ui/site/)
#   ensure_web_prereqs build test     # ... and npm, Chromium, fonts, nginx, and the
#                                     # server's packages (the tests serve the app)
#   ensure_web_prereqs engines        # Firefox ESR, WebKitGTK's WebDriver and
#                                     # MiniBrowser, and Xvfb for MiniBrowser's display

# The toolchain file that the wasm preset names: Debian's Emscripten.
PPL_EMSCRIPTEN_TOOLCHAIN=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
# Debian's Emscripten finds its JavaScript modules (acorn) here.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

ppl_have_package() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# The app's packages (ui/site/): the web server (ui/site/serve.mjs) and the
# bundler that the site's build uses, exactly as ui/site/package-lock.json
# locks them;
# installed again only when the lock changes.
ppl_ensure_server_packages() {
  local ui lock_hash stamp
  ui="$(cd "$(dirname "${BASH_SOURCE[0]}")/../ui/site" && pwd)"
  lock_hash="$(sha256sum "$ui/package-lock.json" | cut -d' ' -f1)"
  stamp="$ui/node_modules/.installed-lock"
  [[ "$(cat "$stamp" 2>/dev/null)" == "$lock_hash" ]] && return 0
  (cd "$ui" && npm ci --no-audit --no-fund --loglevel=error) || return 1
  echo "$lock_hash" >"$stamp"
}

ensure_web_prereqs() {
  local missing=() need server=0
  for need in "$@"; do
    case "$need" in
      build)
        [[ -f "$PPL_EMSCRIPTEN_TOOLCHAIN" ]] || missing+=(emscripten)
        command -v cmake >/dev/null || missing+=(cmake)
        command -v ninja >/dev/null || missing+=(ninja-build)
        # Any Node.js will do (the machine's own, or Debian's).
        command -v node >/dev/null || missing+=(nodejs)
        command -v npm >/dev/null || missing+=(npm)
        server=1
        ;;
      serve)
        command -v npm >/dev/null || missing+=(npm)
        server=1
        ;;
      test)
        command -v npm >/dev/null || missing+=(npm)
        server=1
        command -v chromium >/dev/null || command -v chromium-browser >/dev/null \
          || [[ -n "${CHROMIUM:-}" ]] || missing+=(chromium)
        # Glyphs for the scene's text and its ✓ / ✗ marks in screenshots.
        ppl_have_package fonts-dejavu-core || missing+=(fonts-dejavu-core)
        # nginx serves the built site with the configuration the build writes,
        # brotli_static from its module package.
        [[ -x /usr/sbin/nginx ]] || missing+=(nginx)
        ppl_have_package libnginx-mod-http-brotli-static || missing+=(libnginx-mod-http-brotli-static)
        ;;
      engines)
        command -v firefox-esr >/dev/null || command -v firefox >/dev/null \
          || [[ -n "${FIREFOX:-}" ]] || missing+=(firefox-esr)
        command -v WebKitWebDriver >/dev/null || missing+=(webkit2gtk-driver)
        command -v xvfb-run >/dev/null || missing+=(xvfb)
        command -v xauth >/dev/null || missing+=(xauth)
        ;;
      *) echo "ensure_web_prereqs: unknown need '$need'" >&2; return 2 ;;
    esac
  done
  if ((${#missing[@]})); then
    if [[ "$(id -u)" != 0 ]]; then
      echo "Missing packages: ${missing[*]}" >&2
      echo "Install them with: sudo apt-get install ${missing[*]}" >&2
      return 1
    fi
    echo "Installing ${missing[*]} with apt-get ..." >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
  fi
  ((server)) || return 0
  ppl_ensure_server_packages
}
