# fish completion for huevane-cli

set -l commands convert mix harmonious wheel list pick contrast
set -l formats 'html rgb rgb01 hex hsv hsl hsl255 hsl240 cmyk css-rgb css-hsl oklch all'

complete -c huevane-cli -f
complete -c huevane-cli -n "not __fish_seen_subcommand_from $commands" -l help -d 'Display help and exit'
complete -c huevane-cli -n "not __fish_seen_subcommand_from $commands" -l version -d 'Output version information and exit'
complete -c huevane-cli -n "not __fish_seen_subcommand_from $commands" -a convert -d 'Convert typed colours'
complete -c huevane-cli -n "not __fish_seen_subcommand_from $commands" -a mix -d "The colour the editor's sliders give"
complete -c huevane-cli -n "not __fish_seen_subcommand_from $commands" -a harmonious -d 'The twelve harmonious colours'
complete -c huevane-cli -n "not __fish_seen_subcommand_from $commands" -a wheel -d "The colour wheel's segment colours"
complete -c huevane-cli -n "not __fish_seen_subcommand_from $commands" -a list -d 'Print or convert a colour list file'
complete -c huevane-cli -n "not __fish_seen_subcommand_from $commands" -a pick -d 'The screen colour under the pointer'
complete -c huevane-cli -n "not __fish_seen_subcommand_from $commands" -a contrast -d 'WCAG contrast ratio'

complete -c huevane-cli -n "__fish_seen_subcommand_from $commands" -l help -d 'Show usage'
complete -c huevane-cli -n "__fish_seen_subcommand_from convert mix harmonious wheel list pick" -l to -x -a $formats -d 'Output format'
complete -c huevane-cli -n "__fish_seen_subcommand_from convert list" -l no-hash -d 'No # before HTML colours'
complete -c huevane-cli -n "__fish_seen_subcommand_from mix" -l mode -x -a 'rgb hsv hsl' -d 'Slider mode'
complete -c huevane-cli -n "__fish_seen_subcommand_from wheel" -l kind -x -a 'rgb ryb' -d 'Wheel kind'
complete -c huevane-cli -n "__fish_seen_subcommand_from wheel" -l count -x -a '6 18 36 54' -d 'Number of colours'
complete -c huevane-cli -n "__fish_seen_subcommand_from list" -F
complete -c huevane-cli -n "__fish_seen_subcommand_from list" -l text -r -F -d 'Write the list as text'
complete -c huevane-cli -n "__fish_seen_subcommand_from list" -l html -r -F -d 'Write the list as an HTML page'
complete -c huevane-cli -n "__fish_seen_subcommand_from list" -l gpl -r -F -d 'Write the list as a GIMP palette'
complete -c huevane-cli -n "__fish_seen_subcommand_from list" -l css -r -F -d 'Write the list as CSS custom properties'
complete -c huevane-cli -n "__fish_seen_subcommand_from list" -l json -r -F -d 'Write the list as JSON'
complete -c huevane-cli -n "__fish_seen_subcommand_from pick" -l area -x -a '1 3 5' -d 'Sample area'
complete -c huevane-cli -n "__fish_seen_subcommand_from pick" -l at -x -d 'Screen point X,Y'
