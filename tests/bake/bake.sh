#!/usr/bin/env bash
# Tests quarn-bake, whose path is the first argument, on a small art folder.
set -eu
program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'echo "failed at line $LINENO" >&2' ERR
cd "$work"
export XDG_CACHE_HOME=$work/cache

bake() { "$program" art out "$@"; }
svg() { printf '<svg xmlns="http://www.w3.org/2000/svg" width="10" height="5">\n%s\n</svg>\n' "$2" >"art/pictures/$1"; }
manifest() { printf '<bake>\n%s\n</bake>\n' "$1" >art/pictures/a/bake.xml; }
outputs() { (cd out && find . -type f ! -name .baked | LC_ALL=C sort | xargs); }
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'; }
refuses() {
    if bake 2>error || ! grep -q "$1" error; then
        echo "expected an error like '$1', got '$(cat error)'" >&2
        exit 1
    fi
}

mkdir -p art/pictures/a art/sound out/lang
echo kept >out/lang/text.xml
svg _shared.svg '<rect width="5" height="5" fill="{colour}"/>'
svg a/alone.svg '<include href="../_shared.svg" colour="red"/>'
svg a/family.svg '<style>.big circle { fill: blue }</style><circle r="{r}"/>'
manifest '<each var="n r class" in="0 3 - 1 4 - 2 4 big"><picture src="family.svg" out="b/{n}.png" w="20" h="10" class="{class}"/></each>'
echo '<score tempo="120" seconds=".2"><voice partials="1">A4:.25</voice></score>' >art/sound/tune.xml

# What is baked, at which size, and that variables and classes reach the drawing.
bake
[ "$(outputs)" = "./a/alone.png ./b/0.png ./b/1.png ./b/2.png ./lang/text.xml ./sound/tune.ogg" ]
[ "$(png_size out/a/alone.png) $(png_size out/b/0.png)" = "20x10 40x20" ]
[ "$(cksum out/b/* | cut -d' ' -f1 | sort -u | wc -l)" = 3 ]
[ "$(head -c4 out/sound/tune.ogg)" = OggS ]

# Only what changed or went missing is redone, with or without a cache.
touch art/pictures/a/*
[ -z "$(bake)" ]
svg _shared.svg '<rect width="6" height="5" fill="{colour}"/>'
rm out/b/1.png
[ "$(XDG_CACHE_HOME=/dev/null bake)" = "baked 2 of 5 files" ]

# Stale outputs go, but neither those outside the prefixes nor other people's files.
manifest '<picture src="family.svg" out="b/0.jpg" r="1"/>'
bake a/
[ -f out/b/2.png ]
bake
[ "$(outputs)" = "./a/alone.png ./b/0.jpg ./lang/text.xml ./sound/tune.ogg" ]

# Errors name the file and line.
manifest '<picture src="family.svg" out="../escape.png"/>' && refuses 'bake.xml:2: .*not a plain path'
manifest '<picture src="family.svg" out="a/alone.png"/>' && refuses 'also made by .*bake.xml:2'
manifest '<picture src="nowhere.svg" out="x.png"/>' && refuses 'bake.xml:2: there is no file'
manifest ''
svg _shared.svg '<use href="#lost"/>' && refuses '_shared.svg:2: .*lost'
svg _shared.svg '<include href="_shared.svg"/>' && refuses '_shared.svg:2: .*including itself'
svg _shared.svg '<g a=>' && refuses '_shared.svg:2: '
sed -i s/A4/H4/ art/sound/tune.xml && refuses 'tune.xml:1: not a pitch'
