# bash completion for huevane-cli

_huevane_cli() {
  local cur prev words cword
  _init_completion || return

  local commands='convert mix harmonious wheel list pick contrast'
  local formats='html rgb rgb01 hex hsv hsl hsl255 hsl240 cmyk css-rgb css-hsl oklch all'

  if [[ $cword -eq 1 ]]; then
    COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
    return
  fi

  case $prev in
    --to) COMPREPLY=($(compgen -W "$formats" -- "$cur")); return ;;
    --mode) COMPREPLY=($(compgen -W 'rgb hsv hsl' -- "$cur")); return ;;
    --kind) COMPREPLY=($(compgen -W 'rgb ryb' -- "$cur")); return ;;
    --count) COMPREPLY=($(compgen -W '6 18 36 54' -- "$cur")); return ;;
    --area) COMPREPLY=($(compgen -W '1 3 5' -- "$cur")); return ;;
    --at) return ;;
    --text | --html | --gpl | --css | --json) _filedir; return ;;
  esac

  local options
  case ${words[1]} in
    convert) options='--to --no-hash' ;;
    mix) options='--mode --to' ;;
    harmonious) options='--to' ;;
    wheel) options='--kind --count --to' ;;
    list) options='--to --no-hash --text --html --gpl --css --json' ;;
    pick) options='--area --at --to' ;;
    contrast) options='' ;;
    *) return ;;
  esac
  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$options --help" -- "$cur"))
  elif [[ ${words[1]} == list ]]; then
    _filedir
  fi
} &&
  complete -F _huevane_cli huevane-cli
