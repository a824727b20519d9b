#!/bin/sh
# Makes loop-clip.avi, the clip the video tests play: one second of colour bars that move, 4:3
# (so a 16:9 screen shows black bars at its sides), MPEG-4 video at 12 frames a second and a
# quiet 440 Hz tone, with GStreamer from Debian 12 (gstreamer1.0-tools, -plugins-base, -good,
# -libav).
set -e
cd "$(dirname "$0")"
gst-launch-1.0 -q -e \
    videotestsrc num-buffers=12 pattern=smpte horizontal-speed=8 \
    ! video/x-raw,width=192,height=144,framerate=12/1 ! videoconvert \
    ! avenc_mpeg4 bitrate=120000 ! queue ! avimux name=mux ! filesink location=loop-clip.avi \
    audiotestsrc num-buffers=10 samplesperbuffer=800 freq=440 volume=0.05 \
    ! audio/x-raw,rate=8000,channels=1,format=S16LE ! queue ! mux.
