#!/usr/bin/env bash
# Synthesises Wordloom's sound effects and music loops with sox into data/audio (OGG Vorbis, mono, 22050 Hz).
# Every clip is built from plucks, sines and filtered noise; notes are written as %n = semitones from A4.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
OUT="$ROOT/data/audio"
T="$(mktemp -d)"
trap 'rm -rf "$T"' EXIT
mkdir -p "$OUT"

R=44100
F=(-b 32 -e floating-point)   # intermediates in float so mixing never clips

# one voice: mono OUTNAME EFFECTS...
mono() { local o=$1; shift; sox -R -V1 -r $R -n -c 1 "${F[@]}" "$T/$o.wav" "$@"; }
# several voices mixed to mono: voices N OUTNAME synth ... delay ... (remix is appended)
voices() { local n=$1 o=$2; shift 2; sox -R -V1 -r $R -c "$n" -n -c 1 "${F[@]}" "$T/$o.wav" "$@" remix -; }
# mix wav files at full level: mixw OUT IN...
mixw() { local o=$1; shift; local a=(); for f in "$@"; do a+=(-v 1 "$T/$f.wav"); done; sox -V1 -m "${a[@]}" "${F[@]}" "$T/$o.wav"; }
# join wav files one after another: cat OUT IN...
catw() { local o=$1; shift; local a=(); for f in "$@"; do a+=("$T/$f.wav"); done; sox -V1 "${a[@]}" "${F[@]}" "$T/$o.wav"; }
# encode an effect: peak at -4 dBFS, OGG quality 3
enc() { sox -V1 "$T/$1.wav" -r 22050 -c 1 -C 3 "$OUT/$1.ogg" norm -4 fade q 0 -0 0.02; }

# ---------------------------------------------------------------- interface sounds
mono buttonclick synth 0.07 sine 1100-600 fade q 0.002 0.07 0.05
enc buttonclick
mono buttonappear synth 0.12 sine 600-1000 fade q 0.004 0.12 0.09
enc buttonappear
voices 2 continuebuttonappear synth 0.18 sine %3 sine %10 delay 0 0.09 fade q 0.004 0.27 0.15
enc continuebuttonappear
mono popup synth 0.14 sine 320-760 fade q 0.004 0.14 0.1
enc popup
mono popuplong_a synth 0.2 sine 300-900 fade q 0.004 0.2 0.12
voices 3 popuplong_b synth 0.5 sine %15 sine %19 sine %22 delay 0.12 0.16 0.2 fade q 0.01 0.7 0.5
mixw popuplong popuplong_a popuplong_b
enc popuplong
voices 3 storemenu synth 0.5 pluck %19 pluck %24 pluck %27 delay 0 0.08 0.16 pad 0 0.2 reverb 30
enc storemenu
mono letterchose synth 0.16 pluck %7 fade q 0.002 0.16 0.1
enc letterchose
mono lettersshuffle synth 0.45 pinknoise sinc 600-3000 tremolo 14 40 fade h 0.08 0.45 0.25
enc lettersshuffle
voices 3 newwordfound synth 0.45 pluck %7 pluck %10 pluck %15 delay 0 0.09 0.18 pad 0 0.2 reverb 25
enc newwordfound
voices 2 nosuchword synth 0.32 square 146.8 square 155.6 lowpass 700 tremolo 18 30 fade q 0.01 0.32 0.15
enc nosuchword
voices 2 answerfillbutton synth 0.3 pluck %15 sine %22 delay 0 0.02 fade q 0.002 0.32 0.22
enc answerfillbutton
voices 2 hintbutton synth 0.4 sine %19 sine %26 delay 0 0.1 fade q 0.005 0.5 0.35 pad 0 0.2 reverb 20
enc hintbutton
voices 4 congratulationspopup synth 1.0 sine %10 sine %14 sine %17 sine %22 delay 0 0.07 0.14 0.21 fade q 0.01 1.2 0.9 pad 0 0.2 reverb 40
enc congratulationspopup
voices 4 wordcomplete synth 0.6 pluck %3 pluck %10 sine %22 sine %27 delay 0 0.12 0.24 0.3 pad 0 0.2 reverb 30
enc wordcomplete
voices 4 levelcompleted synth 0.6 pluck %3 pluck %7 pluck %10 pluck %15 delay 0 0.12 0.24 0.36 pad 0 0.2 reverb 40
enc levelcompleted
voices 6 levelcompleted_2 synth 0.9 pluck %3 pluck %7 pluck %10 sine %15 sine %19 sine %22 delay 0 0.12 0.24 0.4 0.4 0.4 fade q 0.01 1.3 0.8 pad 0 0.2 reverb 40
enc levelcompleted_2
voices 4 levelfailed synth 0.5 triangle %-2 triangle %-3 triangle %-4 triangle %-5 delay 0 0.22 0.44 0.66 lowpass 1800 fade q 0.01 1.2 0.4
enc levelfailed
mono wheelappear_a synth 0.5 sine 300-1200 fade q 0.01 0.5 0.2
voices 3 wheelappear_b synth 0.6 sine %15 sine %19 sine %22 delay 0.35 0.42 0.49 fade q 0.01 1.1 0.6 pad 0 0.2 reverb 30
mixw wheelappear wheelappear_a wheelappear_b
enc wheelappear
# wheel spin: clicks that slow down
voices 10 wheelspin synth 0.02 square 1800 square 1800 square 1800 square 1800 square 1800 square 1800 square 1800 square 1800 square 1800 square 1800 delay 0 0.08 0.17 0.27 0.38 0.5 0.64 0.8 0.98 1.2 lowpass 3000 fade q 0 1.3 0.1
enc wheelspin
voices 3 wheelstop synth 1.0 sine %22 sine %29 sine %34 delay 0 0 0 fade q 0.003 1.0 0.95 pad 0 0.2 reverb 30
enc wheelstop
voices 5 mainmenuspinsound synth 0.5 sine 500-1400 pluck %15 pluck %19 pluck %22 pluck %27 delay 0 0.2 0.28 0.36 0.44 fade q 0.01 0.9 0.4
enc mainmenuspinsound
voices 8 spinner_sound synth 0.015 square 2200 square 2200 square 2200 square 2200 square 2200 square 2200 square 2200 square 2200 delay 0 0.06 0.12 0.19 0.27 0.36 0.47 0.6 lowpass 3500 fade q 0 0.7 0.1
enc spinner_sound
voices 5 progressfill synth 0.8 sine 400-1200 pluck %15 pluck %19 pluck %22 pluck %27 delay 0 0 0.2 0.4 0.6 fade q 0.01 1.0 0.3
enc progressfill
voices 4 dailyrewardpanel_open synth 0.7 sine %15 sine %19 sine %22 sine %27 delay 0 0.1 0.2 0.3 tremolo 7 20 fade q 0.01 1.0 0.6 pad 0 0.2 reverb 50
enc dailyrewardpanel_open
voices 3 gameplay_item_appeared synth 0.35 sine 500-900 pluck %22 pluck %27 delay 0 0.08 0.14 fade q 0.003 0.45 0.25
enc gameplay_item_appeared
voices 2 objectappear synth 0.25 sine 700-1400 pluck %19 delay 0 0.08 fade q 0.003 0.35 0.2
enc objectappear
mono gameplay_wordeffect synth 0.4 pinknoise sinc 800-6000 fade h 0.15 0.4 0.2 tremolo 20 20
enc gameplay_wordeffect
voices 3 gameplay_diallettereffect synth 0.3 pluck %10 pluck %14 pluck %17 delay 0 0.03 0.06
enc gameplay_diallettereffect
voices 3 twinkle synth 0.25 sine %27 sine %31 sine %34 delay 0 0.12 0.24 fade q 0.002 0.5 0.3 pad 0 0.2 reverb 40
enc twinkle
voices 2 switch synth 0.02 square 1500 square 900 delay 0 0.05 lowpass 4000 fade q 0 0.08 0.02
enc switch

# ---------------------------------------------------------------- coins and cash
voices 6 coins synth 0.18 sine 2637 sine 3520 sine 2794 sine 3729 sine 2489 sine 3322 delay 0 0 0.11 0.11 0.24 0.24 fade q 0.001 0.45 0.2 pad 0 0.2 reverb 15
enc coins
voices 7 atmcash synth 0.03 square 900 square 900 square 900 square 900 square 900 sine 2637 sine 3520 delay 0 0.07 0.14 0.21 0.28 0.45 0.45 lowpass 5000 fade q 0 1.0 0.5 pad 0 0.2 reverb 15
enc atmcash

# ---------------------------------------------------------------- story sounds
mono bird_a synth 0.09 sine 2400-3600 fade q 0.005 0.09 0.04
mono bird_b synth 0.12 sine 3000-2200 fade q 0.005 0.12 0.05
catw bird bird_a bird_a bird_b
sox -V1 "$T/bird.wav" "${F[@]}" "$T/bird2.wav" pad 0 0.15 reverb 20
mv "$T/bird2.wav" "$T/bird.wav"
enc bird
voices 2 bushorn synth 0.7 sawtooth 233 sawtooth 293 lowpass 1200 fade q 0.03 0.7 0.15
enc bushorn
voices 2 busmove synth 1.5 brownnoise sawtooth 55 lowpass 400 tremolo 3 30 fade h 0.3 1.5 0.4
enc busmove
voices 2 carhorn synth 0.35 square 392 square 494 lowpass 1500 fade q 0.01 0.35 0.06
catw carhorn2 carhorn carhorn
mv "$T/carhorn2.wav" "$T/carhorn.wav"
enc carhorn
mono carwash synth 1.2 whitenoise sinc 1500-9000 tremolo 5 50 fade h 0.2 1.2 0.4
enc carwash
mono fire synth 1.3 brownnoise lowpass 900 tremolo 11 70 fade h 0.2 1.3 0.4
enc fire
mono milk synth 0.9 pinknoise bandpass 1100 300 tremolo 9 60 fade h 0.1 0.9 0.3
enc milk
voices 3 oven synth 1.2 sine %27 sine %34 sine %39 delay 0 0 0 fade q 0.002 1.2 1.1 pad 0 0.2 reverb 20
enc oven
mono papercurl synth 0.5 whitenoise sinc 5000-1000 tremolo 25 60 fade h 0.05 0.5 0.3
enc papercurl
mono puppy_a synth 0.12 sawtooth 700-420 lowpass 1400 fade q 0.005 0.12 0.06
catw puppy puppy_a puppy_a
enc puppy
mono soapbrushtowel synth 1.2 pinknoise highpass 1500 tremolo 6 80 fade h 0.1 1.2 0.3
enc soapbrushtowel
mono tvfootball synth 1.5 pinknoise bandpass 900 600 tremolo 3 40 fade h 0.4 1.5 0.5
enc tvfootball
voices 2 vacuumcleaner synth 1.5 brownnoise sawtooth 118 lowpass 1200 tremolo 30 10 fade h 0.3 1.5 0.4
enc vacuumcleaner
voices 2 washingmachine synth 1.5 brownnoise sine 60 lowpass 500 tremolo 2 60 fade h 0.3 1.5 0.4
enc washingmachine
mono wateringplant synth 1.2 whitenoise lowpass 3000 highpass 600 tremolo 13 50 fade h 0.2 1.2 0.4
enc wateringplant
mono watering synth 0.8 whitenoise lowpass 4000 highpass 800 tremolo 17 40 fade h 0.1 0.8 0.3
enc watering
mono brushing synth 1.2 whitenoise bandpass 4000 2000 tremolo 4 90 fade h 0.1 1.2 0.3
enc brushing
voices 8 xmas synth 0.4 sine 4186 sine 5274 sine 4186 sine 5274 pluck %7 pluck %7 pluck %7 pluck %7 delay 0 0.01 0.3 0.31 0 0.25 0.5 0.9 fade q 0.002 1.3 0.5 pad 0 0.2 reverb 30
enc xmas
mono kick synth 0.18 sine 120-45 fade q 0.002 0.18 0.12
mono hat synth 0.05 whitenoise highpass 7000 fade q 0.001 0.05 0.04
sox -V1 -m -v 1 "$T/kick.wav" -v 0.5 "|sox -V1 $T/hat.wav -p pad 0.19" "${F[@]}" "$T/beat1.wav" pad 0 0.0
sox -V1 "$T/beat1.wav" "${F[@]}" "$T/beat2.wav" trim 0 0.375
catw beat beat2 beat2 beat2 beat2
enc beat
mono cooking synth 1.4 whitenoise highpass 3000 tremolo 23 70 fade h 0.2 1.4 0.4
enc cooking
voices 4 romantic synth 1.0 sine %-4 sine %0 sine %3 sine %7 delay 0 0.1 0.2 0.3 tremolo 5 15 fade q 0.2 1.3 0.6 pad 0 0.2 reverb 40
enc romantic
voices 6 alarm synth 0.14 square 880 square 880 square 880 square 1175 square 1175 square 1175 delay 0 0.3 0.6 0.07 0.37 0.67 lowpass 2500 fade q 0 0.9 0.1
enc alarm
mono applaud synth 1.5 pinknoise highpass 900 tremolo 17 90 fade h 0.2 1.5 0.5
enc applaud
voices 2 ticktick synth 0.02 square 2500 square 1900 delay 0 0.25 lowpass 5000 fade q 0 0.3 0.03
enc ticktick
voices 5 typing synth 0.02 whitenoise whitenoise whitenoise whitenoise whitenoise delay 0 0.09 0.2 0.27 0.38 bandpass 3000 1500 fade q 0 0.42 0.03
enc typing
# "hi" voices: a buzzy source through a vowel-like band, pitch rising
voices 2 male_hi synth 0.4 sawtooth 120-150 sawtooth 121-151 bandpass 700 500 lowpass 2400 fade q 0.04 0.4 0.15
enc male_hi
voices 2 female_hi synth 0.4 sawtooth 220-280 sawtooth 221-281 bandpass 900 600 lowpass 3200 fade q 0.04 0.4 0.15
enc female_hi
voices 4 people_talking synth 1.5 sawtooth 130-170 sawtooth 210-180 sawtooth 160-140 pinknoise bandpass 800 600 tremolo 5 70 fade h 0.3 1.5 0.4
enc people_talking

# ---------------------------------------------------------------- music loops
# A loop is built from bars; the sound that rings past the end is folded back onto the start,
# so the file repeats with no seam.  music NAME BAR_SECONDS STEPS "chord" ...
# A chord is "bass arp1 arp2 arp3 arp4" in semitones from A4; the arpeggio runs up and down.
music() {
  local name=$1 bar=$2 steps=$3; shift 3
  local i=0 parts=()
  for chord in "$@"; do
    read -r b a1 a2 a3 a4 <<<"$chord"
    local pat=("$a1" "$a2" "$a3" "$a4" "$a3" "$a2" "$a3" "$a4")
    local step
    step=$(awk "BEGIN{print $bar/$steps}")
    local syn=() del=()
    for ((k = 0; k < steps; k++)); do
      syn+=(pluck "%${pat[$((k % 8))]}")
      del+=("$(awk "BEGIN{print $k*$step}")")
    done
    # arpeggio, then a soft pad (three sines) and a round bass
    sox -R -V1 -r $R -c "$steps" -n -c 1 "${F[@]}" "$T/${name}_arp$i.wav" synth 1.6 "${syn[@]}" delay "${del[@]}" remix - lowpass 3200 gain -9
    sox -R -V1 -r $R -c 3 -n -c 1 "${F[@]}" "$T/${name}_pad$i.wav" synth "$bar" sine "%$a1" sine "%$a2" sine "%$a3" remix - fade h "$(awk "BEGIN{print $bar*0.4}")" "$bar" "$(awk "BEGIN{print $bar*0.5}")" gain -22
    sox -R -V1 -r $R -n -c 1 "${F[@]}" "$T/${name}_bass$i.wav" synth "$bar" triangle "%$b" fade q 0.02 "$bar" "$(awk "BEGIN{print $bar*0.6}")" lowpass 600 gain -12
    local off
    off=$(awk "BEGIN{print $i*$bar}")
    for p in arp pad bass; do
      sox -V1 "$T/${name}_$p$i.wav" "${F[@]}" "$T/${name}_${p}p$i.wav" pad "$off"
      parts+=(-v 1 "$T/${name}_${p}p$i.wav")
    done
    i=$((i + 1))
  done
  local total
  total=$(awk "BEGIN{print $i*$bar}")
  sox -V1 -m "${parts[@]}" "${F[@]}" "$T/${name}_long.wav" pad 0 1.5 reverb 25
  sox -V1 "$T/${name}_long.wav" "${F[@]}" "$T/${name}_main.wav" trim 0 "$total"
  sox -V1 "$T/${name}_long.wav" "${F[@]}" "$T/${name}_tail.wav" trim "$total"
  sox -V1 -m -v 1 "$T/${name}_main.wav" -v 1 "$T/${name}_tail.wav" "${F[@]}" "$T/${name}_loop.wav" trim 0 "$total"
  # quiet on purpose: music sits under the effects
  sox -V1 "$T/${name}_loop.wav" -r 22050 -c 1 -C 3 "$OUT/$name.ogg" norm -8
}

# Main menu: C major, I - vi - IV - V, two rounds of four 3-second bars (24 s).
music menubg 3.0 8 \
  "-21 -9 -5 -2 3" "-24 -12 -9 -5 0" "-28 -16 -12 -9 -4" "-26 -14 -10 -7 -2" \
  "-21 -9 -5 -2 3" "-24 -12 -9 -5 0" "-28 -16 -12 -9 -4" "-26 -14 -10 -7 -2"
# Gameplay: calmer F major with sevenths, Fmaj7 - Dm7 - Bbmaj7 - Csus, 3.5-second bars (28 s).
music gameplaybg 3.5 8 \
  "-28 -4 0 3 7" "-31 -7 -4 0 3" "-35 -11 -7 -4 0" "-33 -9 -4 -2 3" \
  "-28 -4 0 3 7" "-31 -7 -4 0 3" "-35 -11 -7 -4 0" "-33 -9 -2 1 3"

echo "make_sounds: wrote $(ls "$OUT"/*.ogg | wc -l) clips to $OUT"
