#!/usr/bin/env bash
# Checks the house rules that a reading of the sources can judge, each failure
# naming its rule:
#   desktop   QMessageBox, QDesktopServices, QProcess, QFileDialog, QInputDialog,
#             QColorDialog and exec( are written only under platform/: boxes,
#             hand-overs, program starts, choosers and event loops go through
#             its seams, which the tests answer;
#   failures  a sentence or a title of the failure texts' table
#             (platform/core/FailureTexts.cpp) is written in no other file:
#             windows show what the table returns;
#   includes  a header of ours is included by quotes, never as <area/...>,
#             so the layer check judges it as every other include;
#   size      a source file stays within 600 lines.
# Comments are not read; the failure texts are compared as the sources write
# them (adjacent literals joined, escapes as written), split at their
# placeholders and line breaks: a piece of four words or more is refused
# inside any literal, a shorter one (a title) as a whole literal.
# Runs as the Rules test. Usage: check-rules.sh [SOURCE_FOLDER]
set -uo pipefail
src=${1:-$(dirname "$0")/../src}
cd "$src" || exit 2
find . \( -name '*.h' -o -name '*.cpp' \) -print | sed 's#^\./##' | sort | perl -e '
use strict;
use warnings;
my $table = "platform/core/FailureTexts.cpp";
my %folder = map { $_ => 1 } qw(app storage platform invoices printing shared), grep { -d $_ } glob("*");
my @files = map { chomp; $_ } <STDIN>;
my $status = 0;

sub refuse {
    my ($where, $what, $rule) = @_;
    print "rule: $where $what ($rule)\n";
    $status = 1;
}

# The file without its comments (each kept as blanks and line breaks, so
# offsets keep their lines), and its string literals, adjacent ones joined,
# each with the offset of its first.
sub read_source {
    my ($file) = @_;
    open(my $fh, "<", $file) or die "$file: $!";
    local $/;
    my $text = <$fh>;
    close $fh;
    my ($code, @literals) = ("");
    my $joining = 0;
    while ($text =~ m{\G(//[^\n]*|/\*.*?\*/|"((?:\\.|[^"\\\n])*)"|\x27(?:\\.|[^\x27\\\n])*\x27|\s+|.)}gs) {
        my ($token, $body) = ($1, $2);
        my $start = pos($text) - length($token);
        if ($token =~ m{^/[/*]}) {
            (my $blank = $token) =~ s/[^\n]/ /g;
            $code .= $blank;
            next;
        }
        if (defined $body) {
            if ($joining) {
                $literals[-1][1] .= $body;
            } else {
                push @literals, [$start, $body];
            }
            $joining = 1;
            $code .= "\"" . (" " x (length($token) - 2)) . "\"";
            next;
        }
        $code .= $token;
        # Only blanks (and comments) join two literals.
        $joining = 0 unless $token =~ /^\s+$/;
    }
    return ($text, $code, \@literals);
}

sub line_of {
    my ($text, $offset) = @_;
    return 1 + (substr($text, 0, $offset) =~ tr/\n//);
}

# The failure texts: their pieces of four words or more, and their titles.
my (%piece, %title);
{
    my (undef, undef, $literals) = read_source($table);
    for my $l (@$literals) {
        for my $p (split /%\d+|\\r|\\n/, $l->[1]) {
            $p =~ s/^\s+|\s+$//g;
            my $words = () = $p =~ /\S+/g;
            if ($words >= 4) {
                $piece{$p} = 1;
            } elsif ($words >= 2) {
                $title{$p} = 1;
            }
        }
    }
}

my $desktop = qr/\b(QMessageBox|QDesktopServices|QProcess|QFileDialog|QInputDialog|QColorDialog)\b|\b(exec)\s*\(/;
for my $file (@files) {
    my ($text, $code, $literals) = read_source($file);
    my $lines = ($text =~ tr/\n//) + ($text =~ /[^\n]\z/ ? 1 : 0);
    refuse("$file:$lines", "$lines lines", "a source file stays within 600 lines: split it by section")
        if $lines > 600;
    unless ($file =~ m{^platform/}) {
        while ($code =~ /$desktop/g) {
            my $what = defined $1 ? $1 : "exec(";
            refuse("$file:" . line_of($code, $-[0]), $what,
                   "boxes, hand-overs, program starts, choosers and event loops go through platform/");
        }
    }
    unless ($file =~ m{^platform/core/FailureTexts\.(cpp|h)$}) {
        for my $l (@$literals) {
            my ($offset, $body) = @$l;
            my @found = grep { index($body, $_) >= 0 } sort keys %piece;
            push @found, $body if $title{$body};
            for my $f (@found) {
                refuse("$file:" . line_of($text, $offset), "\"$f\"",
                       "failure texts are written only in $table");
            }
        }
    }
    my $at = 0;
    for my $line (split /\n/, $code, -1) {
        ++$at;
        if ($line =~ m{^\s*#\s*include\s*<([^/>]+)/[^>]*>} && $folder{$1}) {
            (my $inc = $line) =~ s/^\s*#\s*include\s*//;
            refuse("$file:$at", $inc, "a header of ours is included by quotes");
        }
    }
}
print "rules: every rule holds\n" if $status == 0;
exit $status;
'
