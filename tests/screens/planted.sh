#!/usr/bin/env bash
# planted.sh PROGRAMS: the test of every screen fails on each kind of fault planted in the texts, and names the fault.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../programs/common.bash"
content=$(cd "$bin/../share/zandorell" && pwd)

# plant SED: a copy of the content whose German and English texts are edited by SED.
plant() {
  rm -rf "$work/planted"
  cp -rs "$content" "$work/planted"
  for code in de en; do
    rm "$work/planted/strings/$code.json"
    sed "$1" "$content/strings/$code.json" >"$work/planted/strings/$code.json"
  done
}

# screens: the test of every screen, in German, on the planted content. Its complaint goes to the file "complaint".
screens() { "$here/open-all.sh" "$bin" de 750x1334 --content "$work/planted" 2>complaint; }

# expect_complaint WHAT PATTERN: the test fails, and says PATTERN.
expect_complaint() {
  ! screens || fail "the screens pass with $1"
  grep -qF "$2" complaint || fail "with $1 the screens fail, but not for it: $(grep FAILED complaint)"
}

plant ''
screens || fail "the screens fail on an unchanged copy: $(grep FAILED complaint)"

# The tag of the test banner is on most screens, in a small type and a narrow box.
plant 's/"TestAd-Mark":/"TestAd-Gone":/'
expect_complaint "a missing string" 'No string \\\"TestAd-Mark'
plant 's/"TestAd-Mark":"Testanzeige"/"TestAd-Mark":"Test\\udbff\\udffd"/'
expect_complaint "a character that no font has" 'No font has U+10FFFD'
plant 's/"TestAd-Mark":"Testanzeige"/"TestAd-Mark":"Testanzeige ohne Ende und noch viel mehr"/'
expect_complaint "a text too long for its box" 'Card/Mark/Text overflows'

# Longer and longer, the tag must be found too small to read before it overflows.
mark=Test
for _ in $(seq 12); do
  mark="${mark}anzeige"
  plant "s/\"TestAd-Mark\":\"Testanzeige\"/\"TestAd-Mark\":\"$mark\"/"
  screens && continue
  grep -qF 'Card/Mark/Text is too small to read' complaint && exit 0
  fail "the tag went too far before it was found too small: $(grep FAILED complaint)"
done
fail "a tag of $mark still fits"
