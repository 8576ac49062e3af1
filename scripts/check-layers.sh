#!/usr/bin/env bash
# Checks that includes follow the layers of ARCHITECTURE.md:
#   app/ -> areas -> shared/ -> printing/ -> invoices/ -> storage/ + platform/
# (areas: customers/ articles/ queries/ tools/ summaries/ and any new one;
# shared/ holds the window designs several areas follow).
# Nothing below app/ includes a header of app/. Plain logic (storage/ and every
# core/ folder) includes only plain logic and no header of a Qt module but
# QtCore, however it is named: through its module's folder (<QtWidgets/...>,
# <qt6/QtWidgets/...>) or by its bare name (<QWidget>, <qwidget.h>,
# <QtWidgets>), which compiles wherever a window's file includes the header.
# What is QtCore's is read from the installed Qt: the QtCore folder among the
# include folders given (the compiler's for the core library), else the one
# qtpaths6 names; every other folder beside it holds another module.
#
# Every file under the source folder is read, whatever its name, as the
# compiler reads it: lines joined at a backslash, comments and literals
# skipped, a directive found wherever the compiler finds one (#include,
# #include_next, #import; "#" or "%:", blanks and comments around them). An
# include is judged by the folder of the file of ours it reaches (beside its
# file first for quotes, then from the source folder), else by the folder it
# names. Refused besides an include that points up: one named through a macro
# (the check cannot see where it leads), a path with a "." or ".." folder or
# starting at "/", one that reaches a file of ours through a link, and one of
# a file of ours that is not a ".h" header (a file included whole would carry
# its own includes past the layer it is included in).
#
# Runs as a step of the build (the core library waits for it) and as the
# Layers test. Usage: check-layers.sh [SOURCE_FOLDER [STAMP_FILE
# [INCLUDE_FOLDER...]]]; the stamp file (none when empty or "-") is written
# only when every include points down.
set -uo pipefail
src=${1:-$(dirname "$0")/../src}
stamp=${2:-}
[ "$stamp" = - ] && stamp=
qtcore=
for dir in "${@:3}"; do
    dir=${dir%/}
    [ "${dir##*/}" = QtCore ] && qtcore=$dir
done
[ -n "$qtcore" ] || qtcore=$(qtpaths6 --query QT_INSTALL_HEADERS 2>/dev/null)/QtCore
qtcore=$(cd "$qtcore" 2>/dev/null && pwd)
cd "$src" || exit 2
[ -n "$stamp" ] && rm -f "$stamp"
[ -n "$qtcore" ] || { echo "layers: no QtCore include folder given or found"; exit 2; }
find . \( -type f -o -type l \) -print | sed 's#^\./##' | LC_ALL=C sort | perl -e '
use strict;
use warnings;
use Cwd qw(abs_path);

my $root = abs_path(".");
# The installed Qt: its QtCore folder and the folders of its other modules.
my $qtcore = shift @ARGV;
(my $qt = $qtcore) =~ s{/[^/]*$}{};
opendir(my $qtdir, $qt) or die "$qt: $!";
my @modules = grep { !/^\./ && $_ ne "QtCore" && -d "$qt/$_" } readdir $qtdir;
closedir $qtdir;
my @layers = qw(app storage platform invoices printing shared);
my %ours = map { $_ => 1 } @layers, grep { -d $_ } glob("*");
# What a folder'\''s files may include besides their own folder; an area (any
# other folder) uses shared/, printing/, invoices/, storage/ and platform/.
my %below = (
    storage  => [qw(storage platform)],
    platform => [qw(storage platform)],
    invoices => [qw(storage platform)],
    printing => [qw(invoices storage platform)],
    shared   => [qw(printing invoices storage platform)],
);
my @area = qw(shared printing invoices storage platform);
my $status = 0;

sub refuse {
    my ($file, $inc, $why) = @_;
    print "layer: $file includes $inc ($why)\n";
    $status = 1;
}

sub allowed {
    my ($dir, $target) = @_;
    return 1 if $dir eq "app" || $dir eq $target;
    return scalar grep { $_ eq $target } @{ $below{$dir} // \@area };
}

sub why {
    my ($dir, $target) = @_;
    return "app/ is the top layer: nothing below it includes it" if $target eq "app";
    return "storage/ and platform/ include only each other" if $dir eq "storage" || $dir eq "platform";
    return "invoices/ uses storage/ and platform/" if $dir eq "invoices";
    return "printing/ uses invoices/, storage/ and platform/" if $dir eq "printing";
    return "shared/ uses printing/, invoices/, storage/ and platform/" if $dir eq "shared";
    return "an area uses shared/, printing/, invoices/, storage/ and platform/, never another area";
}

# The includes of a source text as the compiler finds them: each as
# [delimiter, name], the delimiter empty where the include names no quoted or
# bracketed path (the rest of its line as the name).
my $gap = qr{(?:[ \t\f\v]+|/\*.*?\*/)*}s;
sub includes_of {
    my ($text) = @_;
    $text =~ s/^\xEF\xBB\xBF//;
    $text =~ s/\r\n?/\n/g;
    $text =~ s/\\[ \t\f\v]*\n//g;
    my @found;
    my $start = 1;     # nothing but blanks and comments since a line began
    my $directive = 0; # inside a directive, which a line break ends
    pos($text) = 0;
    while (pos($text) < length($text)) {
        if ($text =~ m{\G\n}gc) {
            ($start, $directive) = (1, 0);
        } elsif ($text =~ m{\G(?:[ \t\f\v]+|//[^\n]*)}gc) {
        } elsif ($text =~ m{\G/\*(.*?)(?:\*/|\z)}gcs) {
            $start = 1 if !$directive && index($1, "\n") >= 0;
        } elsif ($start && $text =~ m{\G(?:\#|%:)$gap([A-Za-z_]\w*)?}gc) {
            ($start, $directive) = (0, 1);
            next unless ($1 // "") =~ /^(?:include|include_next|import)$/;
            $text =~ m{\G$gap}gc;
            if ($text =~ m{\G"([^"\n]*)"}gc) {
                push @found, ["\"", $1];
            } elsif ($text =~ m{\G<([^>\n]*)>}gc) {
                push @found, ["<", $1];
            } else {
                $text =~ m{\G([^\n]*)};
                (my $rest = $1) =~ s/\s+$//;
                push @found, ["", $rest];
            }
        } else {
            $start = 0;
            $text =~ m{\G(?:(?:u8|[uUL])?R"([^()\\\s]{0,16})\(.*?\)\1"
                          |(?:u8|[uUL])?"(?:\\.|[^"\\\n])*"
                          |(?:u8|[uUL])?\x27(?:\\.|[^\x27\\\n])*\x27
                          |\.?[0-9](?:[eEpP][+-]|\x27\w|[\w.])*
                          |\w+
                          |[^\w\n"\x27/\#%]+
                          |.)}gcsx;
        }
    }
    return @found;
}

# The file of ours an include reaches, as the compiler looks for it, or "".
sub reached {
    my ($file, $kind, $inc) = @_;
    my @where = ($inc);
    unshift @where, "$1/$inc" if $kind eq "\"" && $file =~ m{^(.*)/};
    for (@where) {
        (my $path = $_) =~ s{/+}{/}g;
        return $path if -f $path;
    }
    return "";
}

# Whether an include not of ours names a header of a Qt module but QtCore.
# The core library links QtCore only, but the system'\''s Qt folder holds every
# module, and a window'\''s file that includes a core header compiles it with
# the module folders of the widgets: a header named through its module'\''s
# folder would compile, also from a system folder above it
# (<qt6/QtWidgets/QWidget>), and so would one named bare (<QWidget>,
# <qwidget.h>, <QtWidgets>) that a module'\''s folder holds.
my %beyond; # the answer for each name, looked up once
sub beyond_qtcore {
    my ($inc) = @_;
    return $beyond{$inc} //= do {
        my @folders = split m{/+}, $inc;
        pop @folders;
        (grep { /^Qt[A-Za-z0-9]+$/ && $_ ne "QtCore" } @folders)
            || (!-f "$qtcore/$inc" && grep { -f "$qt/$_/$inc" } @modules) ? 1 : 0;
    };
}

sub judge {
    my ($file, $kind, $inc) = @_;
    if ($kind eq "") {
        refuse($file, $inc, "an include names its file in quotes or angle brackets, never through a macro");
        return;
    }
    my $shown = $kind eq "<" ? "<$inc>" : $inc;
    if ($inc =~ m{(?:^|/)\.\.?(?:/|$)} || $inc =~ m{^/}) {
        refuse($file, $shown, "an include path names its folders from src/ down: no . or .. and no leading /");
        return;
    }
    my $plain = $file =~ m{^storage/|/core/};
    my $path = reached($file, $kind, $inc);
    if ($path ne "") {
        if (abs_path($path) ne "$root/$path") {
            refuse($file, $shown, "an include reaches a file of ours by its own path, never through a link");
            return;
        }
        if ($path !~ /\.h$/) {
            refuse($file, $shown, "a file of ours is included only as a .h header");
            return;
        }
    } else {
        my ($first) = $inc =~ m{^([^/]*)/};
        # A quoted name with no folder is looked for where angle brackets look.
        if ($plain && ($kind eq "<" || !defined $first) && beyond_qtcore($inc)) {
            refuse($file, $shown, "plain logic uses QtCore only");
            return;
        }
        if ($kind eq "<") {
            # A header of ours named by angle brackets (which the Rules test
            # refuses) is judged as any other include of ours.
            return unless defined $first && $ours{$first};
        }
        return unless defined $first; # beside the file, not a folder of ours
        $path = $inc;
    }
    my ($dir) = $file =~ m{^([^/]*)/};
    my ($target) = $path =~ m{^([^/]*)/};
    ($dir, $target) = ($dir // "", $target // "");
    if ($plain && $path !~ m{^storage/|/core/}) {
        refuse($file, $shown, "plain logic includes only plain logic");
        return;
    }
    refuse($file, $shown, why($dir, $target)) unless allowed($dir, $target);
}

while (my $file = <STDIN>) {
    chomp $file;
    next unless -f $file;
    open(my $fh, "<:raw", $file) or die "$file: $!";
    my $text = do { local $/; <$fh> };
    close $fh;
    judge($file, @$_) for includes_of($text);
}
exit $status;
' "$qtcore"
status=$?
if [ $status -eq 0 ]; then
    echo "layers: every include points down"
    [ -n "$stamp" ] && : >"$stamp"
fi
exit $status
