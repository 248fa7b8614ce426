"""What the players say at the table, in a man's and a woman's voice for each language."""

import tempfile
from pathlib import Path

from wave_tools import read, run

# In the order of EWordSoundType: (member, clip).
WORDS = [
    ("Blue", "blue"), ("Green", "green"), ("Red", "red"), ("Yellow", "yellow"), ("ForceDraw", "draw"),
    ("ForceDrawFour", "draw-four"), ("ForceDrawTwo", "draw-two"), ("Gotcha", "gotcha"), ("CallOne", "one"),
    ("ReverseWord", "reverse"), ("SkipWord", "skip"),
]

# Language: (its code, the words in the order above). They are spelt for the synthesiser: the ONE of the button as each
# language would say it, the French "plus" with its s sounded, and Japanese in kana, since eSpeak NG reads no kanji.
PHRASES = {
    "English": ("en", "Blue|Green|Red|Yellow|Draw cards|Draw four|Draw two|Gotcha|One|Reverse|Skip"),
    "French": ("fr", "Bleu|Vert|Rouge|Jaune|Pioche|Plusse quatre|Plusse deux|Je t'ai eu|Ouane|Inversion|Passe"),
    "Russian": ("ru", "Синий|Зелёный|Красный|Жёлтый|Бери карты|Плюс четыре|Плюс два|Ага|Ван|Разворот|Пропуск"),
    "Portuguese": ("pt-br", "Azul|Verde|Vermelho|Amarelo|Compra|Mais quatro|Mais dois|Te peguei|Uán|Inverte|Pula"),
    "German": ("de", "Blau|Grün|Rot|Gelb|Karten ziehen|Plus vier|Plus zwei|Erwischt|[[w'an]]|Richtungswechsel|Aussetzen"),
    "Spanish": ("es", "Azul|Verde|Rojo|Amarillo|A robar|Más cuatro|Más dos|Te pillé|Uán|Cambio|Salto"),
    "Japanese": ("ja", "あお|みどり|あか|きいろ|どろー|ぷらすよん|ぷらすに|ざんねん|わん|りばーす|すきっぷ"),
    "Korean": ("ko", "파랑|초록|빨강|노랑|카드 뽑기|네 장 뽑기|두 장 뽑기|걸렸다|원|방향 전환|건너뛰기"),
    "Italian": ("it", "Blu|Verde|Rosso|Giallo|Pesca|Più quattro|Più due|Ti ho visto|Uàn|Cambio giro|Salta"),
}

# Voice: (Flite's speaker, eSpeak NG's variant, its pitch).
VOICES = {"man": ("rms", "m3", 46), "woman": ("slt", "f3", 56)}

# Takes the rumble and the buzz off, and puts the speaker in the room.
POLISH = "gain -9 rate 44100 highpass 80 equalizer 3200 1q -2 lowpass 7500 pad 0 0.2 reverb 14 60 25"


def phrases(language):
    return PHRASES[language][1].split("|")


def speak(language, voice, phrase):
    speaker, variant, pitch = VOICES[voice]
    with tempfile.TemporaryDirectory() as folder:
        wav = Path(folder, "word.wav")
        if language == "English":  # Flite sounds more natural, but speaks nothing else.
            run("flite", "-voice", speaker, "-t", f"{phrase}!", "-o", wav)
        else:
            run("espeak-ng", "-v", f"{PHRASES[language][0]}+{variant}", "-p", pitch, "-s", 155, "-a", 70,
                "-w", wav, f"{phrase}!")
        return read(wav, effects=POLISH)
