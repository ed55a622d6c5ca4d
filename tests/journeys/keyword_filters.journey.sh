# A keyword put whole into the keyword box (as a paste does) after the program has been idle a
# while is searched through the filters it has made meanwhile over the index's texts: the rows
# are every path that holds it, in any case, none lost at the end of a stretch or block of texts.
# A keyword past ASCII finds its rows in the same large index.
#
# | step                                               | expected                                |
# |----------------------------------------------------|-----------------------------------------|
# | start on an index of 300,000 paths on a drive that | the window shows; it is idle a while    |
# | is away (its entries are kept as they are)         |                                         |
# | put "QUARTERLY" in the keyword box                 | the rows of every line holding it in    |
# |                                                    | any case (grep -c -i -F)                |
# | put "zqxjv" (held by no path)                      | no rows                                 |
# | put "über"                                         | the rows of "über" and "Über"           |
# | put "track-299999"                                 | one row, the last line                  |
write_lines "$J_PROGRAM/data/list.txt" 'G:\'
awk 'BEGIN {
  for (i = 0; i < 300000; i++) {
    folder = "G:\\Users\\someone\\Music\\album-" int(i / 2)
    if (i % 70001 == 0) folder = folder "-Quarterly"
    if (i % 90007 == 0) folder = folder "-\xc3\x9cber"
    name = "track-" i (i % 2 ? ".mp3" : ".wma")
    if (i % 40009 == 0) name = name ".QUARTERLY"
    if (i % 50021 == 0) name = name "-\xc3\xbcber"
    printf "%s\\%s\r\n", folder, name
  }
}' >"$J_PROGRAM/vl.vl"
box="Vorlisk>Edit"
# holding GREP-ARGS...: how many lines of the index hold the pattern (0 when none does).
holding() { grep -c "$@" "$J_PROGRAM/vl.vl" || true; }
list="Vorlisk>SysListView32"
start_vorlisk
await active Vorlisk
await focus Edit
# The filters are made in the first idle moments; a few seconds leave room for them and more.
sleep 4

for keyword in QUARTERLY zqxjv track-299999; do
  step "put \"$keyword\" in the keyword box"
  probe settext "$box" "$keyword" >/dev/null
  await rows "$list" "$(holding -i -F -- "$keyword")"
done
[ "$(probe shown "$list" 0)" = 'track-299999.mp3' ] || fail "the row is $(probe shown "$list" 0)"

step "put \"über\" in the keyword box"
probe settext "$box" "über" >/dev/null
await rows "$list" "$(holding -E -- 'über|Über')"
