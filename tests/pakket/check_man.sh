#!/usr/bin/env bash
# kzo-tool's man page against its --help: the same commands, options and exit statuses, so
# that neither grows without the other. Both pages must also render without a warning, as
# lintian renders them.
# Usage: check_man.sh KZO-TOOL MAN-FOLDER
set -euo pipefail
tool=$1
map=$2
pagina=$map/kzo-tool.1

hulp=$("$tool" --help)
# The page's source as plain text: "\-" is a hyphen, font changes go.
bron=$(sed -e '/^\.\\"/d' -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' -e 's/\\f\[[A-Z]*\]//g' "$pagina")

opties() { grep -oE -- '--[a-z][a-z0-9-]*' | sort -u; }
# --help's usage lines and the page's synopsis lines name the commands.
hulp_opdrachten() { grep -E '^  kzo-tool [a-z]' | awk '{print $2}' | sort -u; }
pagina_opdrachten() { grep -E '^\.B kzo-tool [a-z]' | awk '{print $3}' | sort -u; }
# "Afloopstatus: 0 klaar, 1 …" up to the empty line, and the page's section of that name.
hulp_statussen() {
  sed -n '/^Afloopstatus:/,/^$/p' | grep -oE '(^|[:,] )[0-9]+ [a-z]' | grep -oE '[0-9]+' |
    sort -un
}
pagina_statussen() {
  sed -n '/^\.SH AFLOOPSTATUS/,/^\.SH /p' | grep -oE '^(\.B |\.IP )?[0-9]+( |$)' |
    grep -oE '[0-9]+' | sort -un
}

fout=0
vergelijk() {
  local wat=$1 uit_hulp=$2 uit_pagina=$3
  if [ -z "$uit_hulp" ]; then
    echo "check_man: no $wat found in kzo-tool --help" >&2
    fout=1
    return
  fi
  if [ "$uit_hulp" != "$uit_pagina" ]; then
    echo "check_man: the $wat of kzo-tool --help and $pagina differ" >&2
    echo "  only in --help: $(comm -23 <(echo "$uit_hulp") <(echo "$uit_pagina") | xargs)" >&2
    echo "  only in the page: $(comm -13 <(echo "$uit_hulp") <(echo "$uit_pagina") | xargs)" >&2
    fout=1
  fi
}
vergelijk commands "$(hulp_opdrachten <<<"$hulp")" "$(pagina_opdrachten <<<"$bron")"
vergelijk options "$(opties <<<"$hulp")" "$(opties <<<"$bron")"
vergelijk "exit statuses" "$(hulp_statussen <<<"$hulp")" "$(pagina_statussen <<<"$bron")"

if command -v man >/dev/null; then
  for p in "$map"/*.1; do
    meldingen=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
      man --warnings -E UTF-8 -l -Tutf8 -Z "$p" 2>&1 >/dev/null || echo "man failed on $p")
    if [ -n "$meldingen" ]; then
      echo "check_man: $p does not render cleanly:" >&2
      echo "$meldingen" >&2
      fout=1
    fi
  done
fi
exit "$fout"
