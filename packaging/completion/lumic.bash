# SPDX-License-Identifier: MIT
# bash completion for lumic (installed as share/bash-completion/completions/lumic):
# its commands first, then file names; options where a word starts with "-",
# --unicode and --accents only where the command takes them. The lists are
# those of `lumic --help`: packaging/tests/check_lumic_help.sh compares them.

_lumic() {
  local commands="translate encode decode unicode from-unicode"
  local options="--help --version"
  local latin_options="--unicode --accents"  # translate and encode
  local cur="${COMP_WORDS[COMP_CWORD]}" command="" ended="" word i
  for ((i = 1; i < COMP_CWORD; i++)); do
    word="${COMP_WORDS[i]}"
    if [[ -z $ended && $word == -- ]]; then
      ended=1
    elif [[ -n $ended || $word != -?* ]]; then
      [[ -z $command ]] && command="$word"
    fi
  done

  COMPREPLY=()
  if [[ -z $ended && $cur == -?* ]]; then
    case "$command" in
      "" | translate | encode) options="$latin_options $options" ;;
    esac
    mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
  elif [[ -z $command ]]; then
    mapfile -t COMPREPLY < <(compgen -W "$commands" -- "$cur")
  else
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(compgen -f -- "$cur")
  fi
}
complete -F _lumic lumic
