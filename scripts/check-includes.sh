#!/bin/sh
# Dependencies between the rooms of src/ run one way: a file may include
# headers of its own room and of the rooms below it, never of a room above.
# The order, from the ground up, is the table in README.md. Prints every
# include that runs upward and fails when there is one.
ROOMS="common configfiles shell editor pages settings mainwindow"
SRC="${1:-$(cd "$(dirname "$0")/.." && pwd)/src}"

rank() {
    i=0
    for room in $ROOMS; do
        [ "$room" = "$1" ] && { echo $i; return; }
        i=$((i + 1))
    done
    echo -1
}

status=0
for dir in "$SRC"/*/; do
    room=$(basename "$dir")
    own=$(rank "$room")
    if [ "$own" -lt 0 ]; then
        echo "src/$room/: a room that has no place in the order"
        status=1
        continue
    fi
    for file in "$dir"*; do
        [ -f "$file" ] || continue
        # The room named by every #include "room/..." of the file.
        for hit in $(sed -n 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([a-z_]*\)/.*|\1|p' "$file"); do
            other=$(rank "$hit")
            if [ "$other" -lt 0 ] || [ "$other" -gt "$own" ]; then
                echo "src/$room/$(basename "$file") includes a header of $hit/"
                status=1
            fi
        done
    done
done
[ $status -eq 0 ] && echo "includes run one way: $ROOMS"
exit $status
