#pragma once
// The mixer every source plays through: OpenAL Soft on its loopback device, so a headless
// run renders the mixed output into samples (44.1 kHz stereo) once per frame, for the frame's
// real time. The mixed samples can be kept in memory (tests read them) and streamed to a WAV
// file (16-bit PCM). While neither happens nobody hears the mix, so the frames are mixed only
// when a capture or a recording starts (or a voice's state is asked): the sources then stand
// where they would have, and what nobody heard is dropped. The device opens on first use and stays for the process; when it cannot
// open, sources play silently and the log says why. Main thread only.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace platform {

class AudioClip;

// One OpenAL source: a clip playing with its own gain, pitch and looping. Made by the audio
// sources for their clip and for each one-shot; silent when the mixer is not available.
class AudioVoice {
 public:
  AudioVoice();
  ~AudioVoice();
  AudioVoice(const AudioVoice&) = delete;
  AudioVoice& operator=(const AudioVoice&) = delete;

  // Starts the clip from offsetSeconds; a clip without samples plays nothing.
  void Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float gain, float pitch, float offsetSeconds = 0);
  void Stop();
  void Pause();
  void Resume();
  void SetGain(float gain);
  void SetPitch(float pitch);
  void SetLooping(bool loop);
  void SetOffset(float seconds);
  bool IsSounding() const;

 private:
  // What the source was last given: the sources set their voices every frame, and OpenAL
  // works out a source's mix again for every property set, even to the same value.
  struct Sent {
    float gain = -1.0f;  // none yet
    float pitch = -1.0f;
    int looping = -1;
  };

  uint32_t source_ = 0;
  uint64_t generation_ = 0;  // the device the source belongs to
  Sent sent_;
};

class AudioMixer {
 public:
  static constexpr int SampleRate = 44100;
  static constexpr int Channels = 2;

  // Opens the loopback device when it is not open yet; false when it cannot.
  static bool Open();
  static bool IsOpen();
  // Renders the samples of that much real time (fractions carried to the next call).
  static void RenderSeconds(double seconds);
  static void RenderFrames(int frames);

  // Keeps every rendered sample (interleaved stereo, -1..1) from now on.
  static void StartCapture();
  static void StopCapture();
  static const std::vector<float>& Captured();
  // Streams every rendered sample to a 16-bit PCM WAV file until StopRecording.
  static bool StartRecording(const std::filesystem::path& file);
  static void StopRecording();
  static int64_t RecordedFrames();

  static bool WriteWav(const std::filesystem::path& file, const std::vector<float>& interleaved, int channels,
                       int sampleRate);
  // Root mean square of one channel's samples in [first, first + count) frames of a capture.
  static float Rms(const std::vector<float>& interleaved, int64_t firstFrame, int64_t frameCount, int channel = 0);

  // Stops capture and recording and every voice; the device stays open.
  static void Reset();
  // Closes the device (sources made on it become silent).
  static void Close();
};

}  // namespace platform
