#!/usr/bin/env bash
# Checks that the map (ARCHITECTURE.md) can be trusted and read:
#   - every file or folder it names in backquotes is where it says: a path
#     with a "/" is looked for from the checkout's top, then under src/ (the
#     map names the folders of src/ without it); a path with a placeholder
#     ("<area>", "{h,cpp}", "*") or a "..." is a pattern, not a place, and a
#     folder named alone ("core/") stands for that folder of any area;
#   - a file named without its folder ("Journal.h": a name with the extension
#     of a source, script or text file) is a file of the checkout, in any
#     folder but a build's;
#   - a name qualified by its namespace or class ("storage::writeAll",
#     "frmFattura::cmdSalva_Click()") has its last name written, as a word,
#     in a source file under src/, tests/ or bench/;
#   - no sentence of its prose runs past 60 words, and no cell of its tables
#     past 80 (code blocks are left out).
# Each failure names the place, or the sentence's first words.
# Runs as the Map test. Usage: check-map.sh [CHECKOUT [MAP]]
set -uo pipefail
top=${1:-$(cd "$(dirname "$0")/.." && pwd)}
map=${2:-$top/ARCHITECTURE.md}
[ -f "$map" ] || { echo "map: no map at $map"; exit 2; }
cd "$top" || exit 2
perl -e '
use strict;
use warnings;
my ($map) = @ARGV;
open(my $in, "<:encoding(UTF-8)", $map) or die "map: cannot read $map\n";
my $text = do { local $/; <$in> };
close $in;
my $status = 0;
sub refuse { print "map: $_[0]\n"; $status = 1; }

$text =~ s/^```.*?^```[^\n]*\n//msg; # code blocks are pictures, not sentences

# The files of the checkout by their names, outside its history and any
# build folder (one that holds a CMakeCache.txt); the words of its sources.
my (%file, %word);
sub walk {
    my ($dir, $source) = @_;
    opendir(my $dh, $dir) or return;
    my @names = grep { $_ ne "." && $_ ne ".." } readdir $dh;
    closedir $dh;
    return if grep { $_ eq "CMakeCache.txt" } @names;
    for my $n (@names) {
        my $path = $dir eq "." ? $n : "$dir/$n";
        next if -l $path;
        if (-d $path) {
            next if $n eq ".git";
            walk($path, $source || ($dir eq "." && $n =~ /^(?:src|tests|bench)$/));
        } elsif (-f $path) {
            $file{$n} = 1;
            next unless $source && $n =~ /\.(?:h|cpp)$/;
            open(my $fh, "<", $path) or next;
            local $/;
            my $body = <$fh>;
            close $fh;
            $word{$_} = 1 for $body =~ /\b([A-Za-z_]\w*)\b/g;
        }
    }
}
walk(".", 0);

# The places and names it names.
my %seen;
while ($text =~ /`([^`\n]+)`/g) {
    my $p = $1;
    next if $seen{$p}++;
    if ($p =~ m{^[A-Za-z0-9_-]+(?:\.[A-Za-z0-9_-]+)*\.(?:h|hpp|c|cpp|sh|cmake|md|txt|pl|py|json)$}) {
        refuse("names `$p`, which is no file of the checkout") unless $file{$p};
        next;
    }
    if ($p =~ m{^(?:[A-Za-z_]\w*::)+([A-Za-z_]\w*)(?:\(\))?$}) {
        refuse("names `$p`, whose `$1` no source under src/, tests/ or bench/ holds") unless $word{$1};
        next;
    }
    next unless $p =~ m{^[A-Za-z0-9_.-]+(?:/[A-Za-z0-9_.-]*)+$}; # a path, nothing else
    next if $p =~ m{\.\.\.|[<>{}*]};
    next if -e $p || -e "src/$p";
    # A folder named alone ("core/") stands for that folder of any area.
    next if $p =~ m{^([^/]+)/$} && glob("src/*/$1");
    refuse("names `$p`, which is neither in the checkout nor under src/");
}

# Sentences and cells.
my @prose;
for my $line (split /\n/, $text) {
    if ($line =~ /^\s*\|/) {
        (my $row = $line) =~ s/^\s*\|//;
        $row =~ s/\|\s*$//;
        for my $cell (split /\|/, $row) {
            my @w = split " ", $cell;
            refuse(sprintf("a table cell of %d words (at most 80): %s", scalar @w, join(" ", @w[0 .. 7])))
                if @w > 80;
        }
        push @prose, "";
        next;
    }
    push @prose, $line;
}
# A unit is a paragraph, a heading or an item of a list; a sentence ends at a
# full stop, question or exclamation mark followed by a capital, a quote, a
# backquote or a bracket. A full stop inside backquotes ends nothing.
my $prose = join("\n", @prose);
for my $unit (split /\n\s*\n|\n(?=\s*(?:[-*]|\d+\.)\s)|\n(?=#)/, $prose) {
    my $u = join(" ", split " ", $unit);
    $u =~ s/`[^`]*`/my $c = $&; $c =~ tr{.!?}{\x{1}\x{2}\x{3}}; $c/ge;
    for my $s (split /(?<=[.!?])\s+(?=[A-Z*`("])/, $u) {
        my @w = split " ", $s;
        next unless @w > 60;
        (my $start = join(" ", @w[0 .. 7])) =~ tr{\x{1}\x{2}\x{3}}{.!?};
        refuse(sprintf("a sentence of %d words (at most 60): %s ...", scalar @w, $start));
    }
}
print "map: every place and name it names is there, and it reads in short sentences\n" if $status == 0;
exit $status;
' "$map"
