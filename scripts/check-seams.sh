#!/usr/bin/env bash
# Checks that every function a header under src/ declares is used by the
# program, or is one of the routines the map names as kept for the tests
# (ARCHITECTURE.md, the paragraph "The routines the program keeps for its
# tests on purpose"): a function whose name occurs in src/ only where it is
# declared and defined is called by the tests (or the benchmarks) alone, and
# fails the check unless the map names it. A name the map lists that src/
# no longer holds fails it too.
#
# What it reads, comments and string literals left out: a declaration is a
# name followed by "(" at namespace or class level (not inside a function
# body or an initializer), after a type ("bool", "QString &", "T>" ...) or a
# "Class::" that follows one; every other occurrence of the name anywhere in
# src/ is a use: a call, a connect's &Class::name, a name passed as a
# function. Constructors, destructors, operators and overrides are not
# judged (the program's base classes and Qt call them). A name that two
# functions share is judged once: a use of either counts for both.
# Runs as the Seams test. Usage: check-seams.sh [SOURCE_FOLDER [MAP]]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=${1:-$here/../src}
map=${2:-$(dirname "$src")/ARCHITECTURE.md}
[ -f "$map" ] || { echo "seams: no map at $map"; exit 2; }
map=$(cd "$(dirname "$map")" && pwd)/$(basename "$map")
cd "$src" || exit 2
find . \( -name '*.h' -o -name '*.cpp' \) -print | sed 's#^\./##' | sort | perl -e '
use strict;
use warnings;
my $map = shift @ARGV;
my @files = map { chomp; $_ } <STDIN>;
my $status = 0;

# The seams the map names: every name in backquotes in the list of its
# paragraph, the last part of a qualified one; paths and file names are not
# names.
my %seam;
{
    open(my $fh, "<", $map) or die "$map: $!";
    local $/ = "";
    while (my $para = <$fh>) {
        next unless $para =~ /The routines the program keeps for its\s+tests on purpose/;
        my ($list) = $para =~ /^(- .*)\z/ms;
        for my $n (($list // "") =~ /`([^`]+)`/g) {
            next if $n =~ m{[/.]};
            $n =~ s/\(\)$//;
            $seam{$1} = 1 if $n =~ /(\w+)$/;
        }
    }
    close $fh;
}
die "seams: the map names no routine kept for the tests\n" unless %seam;

my %keyword = map { $_ => 1 } qw(return else case throw new delete co_return co_yield co_await emit Q_EMIT
                                 goto sizeof alignof typeid decltype and or not xor do);
my (%uses, %declared, %judged, %type);

for my $file (@files) {
    open(my $fh, "<", $file) or die "$file: $!";
    local $/;
    my $text = <$fh>;
    close $fh;
    # Comments, literals and preprocessor lines become blanks (their line
    # breaks kept); a name in a macro still counts as a use.
    my $code = "";
    while ($text =~ m{\G(^[ \t]*\#(?:[^\n]*\\\n)*[^\n]*|//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\x27(?:\\.|[^\x27\\\n])*\x27|[ \t]+|\n|\w+|.)}gsm) {
        my $t = $1;
        if ($t =~ m{^(//|/\*|"|\x27)}) {
            (my $b = $t) =~ s/[^\n]/ /g;
            $code .= $b;
        } elsif ($t =~ /^[ \t]*#/) {
            $uses{$_}++ for $t =~ /\b([A-Za-z_]\w*)\b/g;
            (my $b = $t) =~ s/[^\n]/ /g;
            $code .= $b;
        } else {
            $code .= $t;
        }
    }
    my @tokens;
    while ($code =~ /\G(?:\s*)(::|->|\w+|\S)/g) {
        push @tokens, [$1, pos($code)];
    }
    $type{$1} = 1 while $code =~ /\b(?:class|struct|union|enum)\s+(?:class\s+)?(?:alignas\s*\([^)]*\)\s*)?([A-Za-z_]\w*)/g;
    my $header = $file =~ /\.h$/;
    my @scope = (1);      # 1: namespace or class level, 0: a body or an initializer
    my $since = 0;         # the first token after the last ";", "{" or "}"
    for (my $i = 0; $i < @tokens; ++$i) {
        my $t = $tokens[$i][0];
        if ($t eq "{") {
            my $head = join(" ", map { $_->[0] } @tokens[$since .. $i - 1]);
            $head =~ s/\btemplate\s*<.*?>\s*//;
            $head =~ s/\balignas\s*\([^)]*\)//g;
            my $level = $scope[-1] && $head =~ /\b(namespace|class|struct|union|extern)\b/ && $head !~ /[(=]/
                        && $head !~ /\benum\b/;
            push @scope, $level ? 1 : 0;
            $since = $i + 1;
            next;
        }
        if ($t eq "}") {
            pop @scope if @scope > 1;
            $since = $i + 1;
            next;
        }
        if ($t eq ";") {
            $since = $i + 1;
            next;
        }
        next unless $t =~ /^[A-Za-z_]\w*$/;
        my $call = $i + 1 < @tokens && $tokens[$i + 1][0] eq "(";
        my $declaration = 0;
        if ($scope[-1] && $call && $t !~ /^operator/) {
            my $j = $i - 1;
            $j -= 2 while $j >= 1 && $tokens[$j][0] eq "::" && $tokens[$j - 1][0] =~ /^\w+$/;
            my $before = $j >= 0 ? $tokens[$j][0] : "";
            my $qualified = $j < $i - 1;
            if ($before eq "~") {
                $declaration = 1; # a destructor
            } elsif ($before =~ /^[A-Za-z_]\w*$/ && !$keyword{$before}) {
                $declaration = 1;
            } elsif ($before eq ">" || $before eq "*" || $before eq "&") {
                # A reference or pointer returned, not an address taken.
                my $b2 = $j >= 1 ? $tokens[$j - 1][0] : "";
                $declaration = $before eq ">" || $b2 =~ /^\w+$/ || $b2 eq ">" || $b2 eq "&" || $b2 eq "*";
                $declaration = 0 if $keyword{$b2};
            }
            if ($declaration && $header && !$type{$t}) {
                # The words after its parameters: an override, a deleted or
                # defaulted function is not judged.
                my ($depth, $k) = (0, $i + 1);
                for (; $k < @tokens; ++$k) {
                    $depth++ if $tokens[$k][0] eq "(";
                    $depth-- if $tokens[$k][0] eq ")";
                    last if $depth == 0;
                }
                my $tail = "";
                for (++$k; $k < @tokens && $tokens[$k][0] !~ /^[;{:]$/; ++$k) {
                    $tail .= " " . $tokens[$k][0];
                }
                my $skip = $tail =~ /\b(override|final|delete|default)\b/;
                my $line = 1 + (substr($code, 0, $tokens[$i][1]) =~ tr/\n//);
                $declared{$t} //= "$file:$line" unless $skip || $before eq "~" || $qualified;
                $judged{$t} = 1 if $skip;
            }
        }
        $uses{$t}++ unless $declaration;
    }
}

for my $name (sort { $declared{$a} cmp $declared{$b} } keys %declared) {
    next if $uses{$name} || $seam{$name} || $type{$name} || $judged{$name};
    print "seam: $declared{$name} $name (only the tests call it: remove it, or name it among the map\x27s seams)\n";
    $status = 1;
}
for my $name (sort keys %seam) {
    next if $uses{$name} || $declared{$name} || $type{$name};
    print "seam: $name is named among the map\x27s seams but src/ holds no such name\n";
    $status = 1;
}
print "seams: every function only the tests call is named in the map\n" if $status == 0;
exit $status;
' "$map"
