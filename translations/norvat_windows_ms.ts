<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="id">
<context>
    <name>AddressOpener</name>
    <message>
        <source>Tidak ada program di komputer ini yang dapat membuka alamat ini. Salin alamat ini ke peramban web atau program surel Anda:</source>
        <translation>Tiada program pada komputer ini yang dapat membuka alamat ini. Salin alamat ini ke pelayar web atau program e-mel anda:</translation>
    </message>
</context>
<context>
    <name>CalculatorKeys</name>
    <message>
        <source>nol</source>
        <translation>sifar</translation>
    </message>
    <message>
        <source>satu</source>
        <translation>satu</translation>
    </message>
    <message>
        <source>dua</source>
        <translation>dua</translation>
    </message>
    <message>
        <source>tiga</source>
        <translation>tiga</translation>
    </message>
    <message>
        <source>empat</source>
        <translation>empat</translation>
    </message>
    <message>
        <source>lima</source>
        <translation>lima</translation>
    </message>
    <message>
        <source>enam</source>
        <translation>enam</translation>
    </message>
    <message>
        <source>tujuh</source>
        <translation>tujuh</translation>
    </message>
    <message>
        <source>delapan</source>
        <translation>lapan</translation>
    </message>
    <message>
        <source>sembilan</source>
        <translation>sembilan</translation>
    </message>
    <message>
        <source>hapus memori</source>
        <translation>padam memori</translation>
    </message>
    <message>
        <source>bagi</source>
        <translation>bahagi</translation>
    </message>
    <message>
        <source>akar kuadrat</source>
        <translation>punca kuasa dua</translation>
    </message>
    <message>
        <source>panggil memori</source>
        <translation>panggil memori</translation>
    </message>
    <message>
        <source>kali</source>
        <translation>darab</translation>
    </message>
    <message>
        <source>persen</source>
        <translation>peratus</translation>
    </message>
    <message>
        <source>simpan ke memori</source>
        <translation>simpan ke memori</translation>
    </message>
    <message>
        <source>kurang</source>
        <translation>tolak</translation>
    </message>
    <message>
        <source>satu per x</source>
        <translation>satu per x</translation>
    </message>
    <message>
        <source>tambah ke memori</source>
        <translation>tambah ke memori</translation>
    </message>
    <message>
        <source>ganti tanda</source>
        <translation>tukar tanda</translation>
    </message>
    <message>
        <source>, atau .</source>
        <translation>, atau .</translation>
    </message>
    <message>
        <source>tambah</source>
        <translation>tambah</translation>
    </message>
    <message>
        <source>sama dengan</source>
        <translation>sama dengan</translation>
    </message>
    <message>
        <source>= atau Enter</source>
        <translation>= atau Enter</translation>
    </message>
    <message>
        <source>hapus satu angka</source>
        <translation>padam satu digit</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>hapus</source>
        <translation>kosongkan</translation>
    </message>
    <message>
        <source>koma</source>
        <translation>koma</translation>
    </message>
    <message>
        <source>titik desimal</source>
        <translation>titik perpuluhan</translation>
    </message>
</context>
<context>
    <name>ColourNames</name>
    <message>
        <source>Black</source>
        <translation>Hitam</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Merah Marun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Hijau</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Zaitun</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Biru Tua</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Ungu</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Hijau Kebiruan</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Kelabu</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Perak</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Merah</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hijau Limau</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Kuning</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Biru</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuksia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Biru Air</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Putih</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>Hijau Wang</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Biru Langit</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Krim</translation>
    </message>
    <message>
        <source>Med Gray</source>
        <translation>Kelabu Sederhana</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Bingkai Aktif</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Tajuk Aktif</translation>
    </message>
    <message>
        <source>App Work Space</source>
        <translation>Ruang Kerja Aplikasi</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Latar Desktop</translation>
    </message>
    <message>
        <source>Btn Face</source>
        <translation>Muka Butang</translation>
    </message>
    <message>
        <source>Btn Highlight</source>
        <translation>Serlahan Butang</translation>
    </message>
    <message>
        <source>Btn Shadow</source>
        <translation>Bayang Butang</translation>
    </message>
    <message>
        <source>Btn Text</source>
        <translation>Teks Butang</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Teks Tajuk</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Lalai</translation>
    </message>
    <message>
        <source>Gradient Active Caption</source>
        <translation>Gradien Tajuk Aktif</translation>
    </message>
    <message>
        <source>Gradient Inactive Caption</source>
        <translation>Gradien Tajuk Tak Aktif</translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation>Teks Kelabu</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Serlahan</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Teks Serlahan</translation>
    </message>
    <message>
        <source>Hot Light</source>
        <translation>Jejak Tuding</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Bingkai Tak Aktif</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Tajuk Tak Aktif</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Teks Tajuk Tak Aktif</translation>
    </message>
    <message>
        <source>Info Bk</source>
        <translation>Latar Petua</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Teks Petua</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Bar Menu</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>Serlahan Menu</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Teks Menu</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Tiada</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Bar Skrol</translation>
    </message>
    <message>
        <source>3 D Dk Shadow</source>
        <translation>Bayang Gelap 3D</translation>
    </message>
    <message>
        <source>3 D Light</source>
        <translation>Cahaya 3D</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Tetingkap</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Bingkai Tetingkap</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Teks Tetingkap</translation>
    </message>
</context>
<context>
    <name>InterfaceLocale</name>
    <message>
        <source>id_ID</source>
        <extracomment>The locale whose day and month names the calendar shows (e.g. en_US, ms_MY).</extracomment>
        <translation>ms_MY</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>title</source>
        <comment>the name of the title picture drawn in this language</comment>
        <translation>title-ms</translation>
    </message>
</context>
<context>
    <name>ProgramLinks</name>
    <message>
        <source>Hak cipta © Tim Pengembang Norvat</source>
        <translation>Hak cipta © Pasukan Pembangun Norvat</translation>
    </message>
</context>
<context>
    <name>RecapColumns</name>
    <message>
        <source>Bulan</source>
        <translation>Bulan</translation>
    </message>
    <message>
        <source>Bulan pembayaran zakat</source>
        <translation>Bulan pembayaran zakat</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>File kalkulasi zakat</source>
        <translation>Fail pengiraan zakat</translation>
    </message>
    <message>
        <source>Pendapatan</source>
        <translation>Pendapatan</translation>
    </message>
    <message>
        <source>Gaji bersih dan pendapatan bersih lainnya</source>
        <translation>Gaji bersih dan pendapatan bersih lain</translation>
    </message>
    <message>
        <source>Pengeluaran</source>
        <translation>Perbelanjaan</translation>
    </message>
    <message>
        <source>Pengeluaran kebutuhan dasar</source>
        <translation>Perbelanjaan keperluan asas (had kifayah)</translation>
    </message>
    <message>
        <source>Hutang</source>
        <translation>Hutang</translation>
    </message>
    <message>
        <source>Sisa pendapatan</source>
        <translation>Baki pendapatan</translation>
    </message>
    <message>
        <source>Sisa pendapatan bersih</source>
        <translation>Baki pendapatan bersih</translation>
    </message>
    <message>
        <source>Nisab 1 bulan</source>
        <translation>Nisab 1 bulan</translation>
    </message>
    <message>
        <source>Kewajiban</source>
        <translation>Wajib zakat</translation>
    </message>
    <message>
        <source>Kewajiban zakat</source>
        <translation>Wajib zakat</translation>
    </message>
    <message>
        <source>Besarnya zakat</source>
        <translation>Jumlah zakat</translation>
    </message>
    <message>
        <source>Kunci tidak terbaca</source>
        <translation>Nilai yang tidak dapat dibaca</translation>
    </message>
    <message>
        <source>Kunci yang tidak ada atau tidak terbaca di file: nilainya dari kalkulasi baru</source>
        <translation>Nilai yang tiada atau tidak dapat dibaca dalam fail: nilai pengiraan baharu digunakan</translation>
    </message>
    <message>
        <source>Catatan</source>
        <translation>Catatan</translation>
    </message>
    <message>
        <source>Bulan dengan lebih dari satu file: file yang dihitung dalam jumlah</source>
        <translation>Bulan dengan lebih daripada satu fail: fail yang dikira dalam jumlah</translation>
    </message>
    <message>
        <source>Tanggal</source>
        <translation>Tarikh</translation>
    </message>
    <message>
        <source>Tanggal bayar</source>
        <translation>Tarikh bayar</translation>
    </message>
    <message>
        <source>Dibayar kepada</source>
        <translation>Dibayar kepada</translation>
    </message>
    <message>
        <source>Badan zakat atau penerima yang dibayar</source>
        <translation>Badan zakat atau penerima yang dibayar</translation>
    </message>
    <message>
        <source>Cara bayar</source>
        <translation>Cara bayar</translation>
    </message>
    <message>
        <source>Melalui gaji atau langsung</source>
        <translation>Melalui gaji atau secara terus</translation>
    </message>
    <message>
        <source>Nomor bukti setor</source>
        <translation>Nombor resit</translation>
    </message>
    <message>
        <source>Nomor bukti setor zakat</source>
        <translation>Nombor resit zakat</translation>
    </message>
    <message>
        <source>Jumlah</source>
        <translation>Jumlah</translation>
    </message>
    <message>
        <source>Jumlah yang dibayar</source>
        <translation>Jumlah yang dibayar</translation>
    </message>
    <message>
        <source>File kalkulasi tempat pembayaran ini diambil</source>
        <translation>Fail pengiraan tempat bayaran ini diambil</translation>
    </message>
    <message>
        <source>Besarnya zakat bila wajib</source>
        <translation>Jumlah zakat jika wajib zakat</translation>
    </message>
    <message>
        <source>Zakat dibayar</source>
        <translation>Zakat dibayar</translation>
    </message>
    <message>
        <source>Zakat yang dibayar untuk kalkulasi bulan ini</source>
        <translation>Zakat yang dibayar bagi pengiraan bulan ini</translation>
    </message>
    <message>
        <source>Kelompok</source>
        <translation>Kumpulan</translation>
    </message>
    <message>
        <source>Kelompok jumlah tempat pembayaran ini dihitung</source>
        <translation>Jumlah kumpulan tempat bayaran ini dikira</translation>
    </message>
    <message>
        <source>Pembayaran yang sama ada juga di file lain bulan itu: dihitung sekali</source>
        <translation>Bayaran yang sama ada juga dalam fail lain bulan itu: dikira sekali</translation>
    </message>
</context>
<context>
    <name>YearGlanceChart</name>
    <message>
        <source>Besarnya zakat</source>
        <translation>Jumlah zakat</translation>
    </message>
    <message>
        <source>Zakat dibayar</source>
        <translation>Zakat dibayar</translation>
    </message>
    <message>
        <source>Sisa pendapatan</source>
        <translation>Baki pendapatan</translation>
    </message>
    <message>
        <source>Nisab 1 bulan</source>
        <translation>Nisab 1 bulan</translation>
    </message>
    <message>
        <source>Besarnya zakat dan zakat dibayar</source>
        <translation>Jumlah zakat dan zakat dibayar</translation>
    </message>
    <message>
        <source>Sisa pendapatan dan nisab 1 bulan</source>
        <translation>Baki pendapatan dan nisab 1 bulan</translation>
    </message>
</context>
<context>
    <name>norvat::CalcEdit</name>
    <message>
        <source>Kalkulator untuk %1</source>
        <extracomment>The name of a field&apos;s calculator button; %1 is the field&apos;s caption.</extracomment>
        <translation>Kalkulator untuk %1</translation>
    </message>
    <message>
        <source>Alt+Panah Bawah membuka kalkulator.</source>
        <translation>Alt+Anak Panah Bawah membuka kalkulator.</translation>
    </message>
</context>
<context>
    <name>norvat::CalculatorDialog</name>
    <message>
        <source>Kalkulator</source>
        <translation>Kalkulator</translation>
    </message>
</context>
<context>
    <name>norvat::CalculatorPad</name>
    <message>
        <source>Tampilan kalkulator</source>
        <translation>Paparan kalkulator</translation>
    </message>
    <message>
        <source>Tombol %1</source>
        <translation>Kekunci %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A key&apos;s hint: its name, then the keyboard key that presses it.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The face of the cancelling key where the desktop has no picture for it.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Batal</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Memori berisi angka</source>
        <translation>Memori berisi nombor</translation>
    </message>
    <message>
        <source>Memori kosong</source>
        <translation>Memori kosong</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Salin</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Tampal</translation>
    </message>
</context>
<context>
    <name>norvat::ColourBox</name>
    <message>
        <source>Custom...</source>
        <translation>Tersuai...</translation>
    </message>
</context>
<context>
    <name>norvat::HelpViewer</name>
    <message>
        <source>Bantuan Norvat</source>
        <translation>Bantuan Norvat</translation>
    </message>
    <message>
        <source>Isi</source>
        <translation>Kandungan</translation>
    </message>
    <message>
        <source>Kembali</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Maju</source>
        <translation>Hadapan</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Bantuan tidak dapat dibuka&lt;/h3&gt;&lt;p&gt;Berkas bantuan &lt;b&gt;%1&lt;/b&gt; tidak ditemukan atau tidak dapat dibaca.&lt;/p&gt;&lt;p&gt;Berkas ini seharusnya terletak di folder yang sama dengan program Norvat. Pasang ulang Norvat untuk memulihkannya.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Bantuan tidak dapat dibuka&lt;/h3&gt;&lt;p&gt;Fail bantuan &lt;b&gt;%1&lt;/b&gt; tidak dijumpai atau tidak dapat dibaca.&lt;/p&gt;&lt;p&gt;Fail ini sepatutnya terletak dalam folder yang sama dengan program Norvat. Pasang semula Norvat untuk memulihkannya.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>(tanpa nama)</source>
        <translation>(tanpa nama)</translation>
    </message>
</context>
<context>
    <name>norvat::MonthCalendar</name>
    <message>
        <source>Kalender, minggu %1. Hari ini %2. Panah memindah hari, Page Up dan Page Down memindah bulan.</source>
        <translation>Kalendar, minggu %1. Hari ini %2. Anak panah mengalih hari, Page Up dan Page Down mengalih bulan.</translation>
    </message>
    <message>
        <source>Hari ini: %1  ·  %2</source>
        <translation>Hari ini: %1  ·  %2</translation>
    </message>
</context>
<context>
    <name>norvat::PaymentEditor</name>
    <message>
        <source>Melalui gaji</source>
        <translation>Melalui gaji</translation>
    </message>
    <message>
        <source>Langsung</source>
        <translation>Terus</translation>
    </message>
    <message>
        <source>Zakat</source>
        <translation>Zakat</translation>
    </message>
    <message>
        <source>Infak/sedekah</source>
        <translation>Infak/sedekah</translation>
    </message>
    <message>
        <source>Pembayaran</source>
        <translation>Pembayaran</translation>
    </message>
    <message>
        <source>&amp;Tanggal bayar</source>
        <translation>&amp;Tarikh bayar</translation>
    </message>
    <message>
        <source>Hari zakat atau infak ini dibayarkan</source>
        <translation>Hari zakat atau infak ini dibayar</translation>
    </message>
    <message>
        <source>&amp;Jumlah</source>
        <translation>&amp;Jumlah</translation>
    </message>
    <message>
        <source>Jumlah yang dibayarkan</source>
        <translation>Jumlah yang dibayar</translation>
    </message>
    <message>
        <source>Dibayar &amp;kepada</source>
        <translation>Dibayar &amp;kepada</translation>
    </message>
    <message>
        <source>Badan zakat, masjid atau orang yang menerima pembayaran ini</source>
        <translation>Badan zakat, masjid atau orang yang menerima pembayaran ini</translation>
    </message>
    <message>
        <source>Badan zakat &amp;resmi</source>
        <translation>Badan zakat &amp;rasmi</translation>
    </message>
    <message>
        <source>BAZNAS, LAZ yang diakui pemerintah, atau lembaga zakat resmi negeri</source>
        <translation>Pihak berkuasa agama negeri, atau BAZNAS atau LAZ yang diiktiraf kerajaan Indonesia</translation>
    </message>
    <message>
        <source>Cara ba&amp;yar</source>
        <translation>Cara ba&amp;yar</translation>
    </message>
    <message>
        <source>Dipotong dari gaji oleh pemberi kerja, atau dibayar sendiri</source>
        <translation>Dipotong daripada gaji oleh majikan, atau dibayar sendiri</translation>
    </message>
    <message>
        <source>&amp;Nomor bukti setor</source>
        <translation>&amp;Nombor resit</translation>
    </message>
    <message>
        <source>Nomor pada bukti setor zakat</source>
        <translation>Nombor pada resit zakat</translation>
    </message>
    <message>
        <source>Tanggal bukti &amp;setor</source>
        <translation>Tarikh re&amp;sit</translation>
    </message>
    <message>
        <source>Tanggal bukti setor</source>
        <translation>Tarikh resit</translation>
    </message>
    <message>
        <source>Tanggal yang tertulis pada bukti setor</source>
        <translation>Tarikh yang tertulis pada resit</translation>
    </message>
    <message>
        <source>J&amp;enis</source>
        <translation>J&amp;enis</translation>
    </message>
    <message>
        <source>Zakat, atau pemberian lain seperti infak dan sedekah</source>
        <translation>Zakat, atau pemberian lain seperti infak dan sedekah</translation>
    </message>
    <message>
        <source>C&amp;atatan</source>
        <translation>C&amp;atatan</translation>
    </message>
    <message>
        <source>Catatan anda sendiri tentang pembayaran ini</source>
        <translation>Catatan anda sendiri tentang pembayaran ini</translation>
    </message>
</context>
<context>
    <name>norvat::PaymentsDialog</name>
    <message>
        <source>Pembayaran Zakat</source>
        <translation>Pembayaran Zakat</translation>
    </message>
    <message>
        <source>Daftar pembayaran</source>
        <translation>Senarai pembayaran</translation>
    </message>
    <message>
        <source>Tanggal bayar</source>
        <translation>Tarikh bayar</translation>
    </message>
    <message>
        <source>Jumlah</source>
        <translation>Jumlah</translation>
    </message>
    <message>
        <source>Dibayar kepada</source>
        <translation>Dibayar kepada</translation>
    </message>
    <message>
        <source>Cara bayar</source>
        <translation>Cara bayar</translation>
    </message>
    <message>
        <source>Jenis</source>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>Nomor bukti setor</source>
        <translation>Nombor resit</translation>
    </message>
    <message>
        <source>&amp;Tambah...</source>
        <translation>&amp;Tambah...</translation>
    </message>
    <message>
        <source>&amp;Ubah...</source>
        <translation>&amp;Ubah...</translation>
    </message>
    <message>
        <source>&amp;Hapus</source>
        <translation>&amp;Padam</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>%1 is the date paid, %2 the amount, %3 to whom.</extracomment>
        <translation>Sahkan</translation>
    </message>
    <message>
        <source>Hapus pembayaran tanggal %1 sebesar %2 kepada %3?</source>
        <translation>Padam pembayaran %2 kepada %3 pada %1?</translation>
    </message>
</context>
<context>
    <name>norvat::PocketCalculator</name>
    <message>
        <source>Kalkulator</source>
        <translation>Kalkulator</translation>
    </message>
</context>
<context>
    <name>norvat::TfrmAbout</name>
    <message>
        <source>Tentang Norvat</source>
        <translation>Perihal Norvat</translation>
    </message>
    <message>
        <source>&quot;...maka bacalah apa yang mudah (bagimu) dari Al-Qur&apos;an dan dirikanlah salat, tunaikanlah zakat,</source>
        <translation>&quot;...oleh itu bacalah mana-mana yang mudah (bagimu) dari Al-Quran, dan dirikanlah solat serta tunaikanlah zakat,</translation>
    </message>
    <message>
        <source>dan berikanlah pinjaman kepada Allah pinjaman yang baik. Dan kebaikan apa saja yang kamu perbuat untuk dirimu niscaya kamu memperoleh (balasan)nya di sisi Allah</source>
        <translation>dan berilah pinjaman kepada Allah sebagai pinjaman yang baik. Dan apa jua kebaikan yang kamu kerjakan untuk diri kamu, tentulah kamu akan mendapat (balasan)nya di sisi Allah</translation>
    </message>
    <message>
        <source>sebagai balasan yang paling baik dan yang paling besar pahalanya.</source>
        <translation>sebagai balasan yang sebaik-baiknya dan yang amat besar pahalanya.</translation>
    </message>
    <message>
        <source>Dan mohonlah ampunan kepada Allah; sesungguhnya Allah Maha Pengampun lagi Maha Penyayang.&quot;</source>
        <translation>Dan mohonlah ampun kepada Allah; sesungguhnya Allah Maha Pengampun, lagi Maha Mengasihani.&quot;</translation>
    </message>
    <message>
        <source>(Al-Qur&apos;an - Surah Al-Muzzammil (73) Ayat 20).</source>
        <translation>(Al-Quran - Surah Al-Muzzammil (73) Ayat 20).</translation>
    </message>
    <message>
        <source>Maha Benar Allah dengan segala Firman-Nya.</source>
        <translation>Maha Benar Allah dengan segala firman-Nya.</translation>
    </message>
    <message>
        <source>Kalkulator Zakat Gaji</source>
        <translation>Kalkulator Zakat Pendapatan</translation>
    </message>
    <message>
        <source>Versi %1</source>
        <translation>Versi %1</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Laman web</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mel</translation>
    </message>
    <message>
        <source>Yahoo Messenger</source>
        <translation>Yahoo Messenger</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>norvat::TfrmCalendar</name>
    <message>
        <source>Kalender</source>
        <translation>Kalendar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Hari ini</source>
        <translation>&amp;Hari ini</translation>
    </message>
</context>
<context>
    <name>norvat::TfrmOptions</name>
    <message>
        <source>Pilihan...</source>
        <translation>Pilihan...</translation>
    </message>
    <message>
        <source>Kembali ke seting standar</source>
        <translation>Kembali ke tetapan lalai</translation>
    </message>
    <message>
        <source>Nisab</source>
        <translation>Nisab</translation>
    </message>
    <message>
        <source>Harga emas murni</source>
        <translation>Harga emas tulen</translation>
    </message>
    <message>
        <source>Harga emas murni di hari pembayaran zakat</source>
        <translation>Harga emas tulen pada hari zakat dibayar</translation>
    </message>
    <message>
        <source>per gram</source>
        <translation>per gram</translation>
    </message>
    <message>
        <source>Berat minimum emas murni</source>
        <translation>Berat minimum emas tulen</translation>
    </message>
    <message>
        <source>Berat minimum emas murni untuk menentukan nisab</source>
        <translation>Berat minimum emas tulen untuk menentukan nisab</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>gram</translation>
    </message>
    <message>
        <source>Awal</source>
        <translation>Lalai</translation>
    </message>
    <message>
        <source>Awal nisab</source>
        <translation>Lalai nisab</translation>
    </message>
    <message>
        <source>Warna Judul</source>
        <translation>Warna Tajuk</translation>
    </message>
    <message>
        <source>Latar belakang</source>
        <translation>Latar belakang</translation>
    </message>
    <message>
        <source>Warna latar belakang judul</source>
        <translation>Warna latar belakang tajuk</translation>
    </message>
    <message>
        <source>Huruf</source>
        <translation>Teks</translation>
    </message>
    <message>
        <source>Warna huruf judul</source>
        <translation>Warna teks tajuk</translation>
    </message>
    <message>
        <source>Awal warna judul</source>
        <translation>Lalai warna tajuk</translation>
    </message>
    <message>
        <source>Kalender Hijriah</source>
        <translation>Kalendar Hijrah</translation>
    </message>
    <message>
        <source>Hisab kriteria MABIMS (pemerintah)</source>
        <translation>Hisab kriteria MABIMS (kerajaan Indonesia)</translation>
    </message>
    <message>
        <source>Aritmetika (tabular)</source>
        <translation>Aritmetik (berjadual)</translation>
    </message>
    <message>
        <source>Cara kalender menghitung tanggal Hijriah</source>
        <translation>Cara kalendar mengira tarikh Hijrah</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Terapkan</source>
        <translation>Guna</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Bahasa</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>Otomatis</source>
        <translation>Automatik</translation>
    </message>
    <message>
        <source>Berlaku setelah Norvat dibuka kembali</source>
        <translation>Berkuat kuasa selepas Norvat dibuka semula</translation>
    </message>
    <message>
        <source>Bahasa tampilan Norvat; Otomatis mengikuti bahasa desktop</source>
        <translation>Bahasa paparan Norvat; Automatik mengikut bahasa desktop</translation>
    </message>
    <message>
        <source>harga emas murni menjadi %1</source>
        <translation>harga emas tulen menjadi %1</translation>
    </message>
    <message>
        <source>berat minimum emas murni menjadi %1 gram</source>
        <translation>berat emas minimum menjadi %1 gram</translation>
    </message>
    <message>
        <source>Pilihan mengubah kalkulasi ini: %1.</source>
        <extracomment>%1 lists the changed values: &quot;the gold price becomes ..., the weight becomes ...&quot;.</extracomment>
        <translation>Pilihan mengubah pengiraan ini: %1.</translation>
    </message>
</context>
<context>
    <name>norvat::TfrmRecap</name>
    <message>
        <source>Rekap Tahunan</source>
        <translation>Ringkasan Tahunan</translation>
    </message>
    <message>
        <source>&amp;Folder</source>
        <translation>&amp;Folder</translation>
    </message>
    <message>
        <source>Folder tempat file kalkulasi zakat disimpan</source>
        <translation>Folder tempat fail pengiraan zakat disimpan</translation>
    </message>
    <message>
        <source>Pilih folder</source>
        <translation>Pilih folder</translation>
    </message>
    <message>
        <source>T&amp;ahun</source>
        <translation>T&amp;ahun</translation>
    </message>
    <message>
        <source>Tahun pembayaran zakat</source>
        <translation>Tahun pembayaran zakat</translation>
    </message>
    <message>
        <source>Klik dua kali untuk membuka file</source>
        <translation>Klik dua kali untuk membuka fail</translation>
    </message>
    <message>
        <source>Rekap tahunan</source>
        <translation>Ringkasan tahunan</translation>
    </message>
    <message>
        <source>Satu baris untuk tiap file kalkulasi zakat tahun ini. Enter atau klik dua kali membuka file baris itu.</source>
        <translation>Satu baris bagi setiap fail pengiraan zakat tahun ini. Enter atau klik dua kali membuka fail baris itu.</translation>
    </message>
    <message>
        <source>File yang tidak dapat dipakai:</source>
        <translation>Fail yang tidak dapat digunakan:</translation>
    </message>
    <message>
        <source>&amp;Ekspor CSV...</source>
        <translation>&amp;Eksport CSV...</translation>
    </message>
    <message>
        <source>&amp;Cetak...</source>
        <translation>&amp;Cetak...</translation>
    </message>
    <message>
        <source>Tutup</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Pilih Folder</source>
        <translation>Pilih Folder</translation>
    </message>
    <message>
        <source>Ekspor Rekap Zakat</source>
        <translation>Eksport Ringkasan Zakat</translation>
    </message>
    <message>
        <source>File CSV (*.csv)</source>
        <translation>Fail CSV (*.csv)</translation>
    </message>
    <message>
        <source>Semua File (*)</source>
        <translation>Semua Fail (*)</translation>
    </message>
    <message>
        <source>Jumlah zakat tahun %1: %2</source>
        <translation>Jumlah zakat tahun %1: %2</translation>
    </message>
    <message>
        <source>Bulan dengan file: %1 dari 12
Bulan tanpa file: %2
Bulan dengan lebih dari satu file: %3</source>
        <translation>Bulan dengan fail: %1 daripada 12
Bulan tanpa fail: %2
Bulan dengan lebih daripada satu fail: %3</translation>
    </message>
    <message>
        <source>Rekap Zakat %1.csv</source>
        <translation>Ringkasan Zakat %1.csv</translation>
    </message>
    <message>
        <source>Norvat %1 - Rekap Zakat Tahun %2</source>
        <extracomment>%1 is the release (the major and minor version), %2 the year.</extracomment>
        <translation>Norvat %1 - Ringkasan Zakat Tahun %2</translation>
    </message>
    <message>
        <source>Membaca folder %1...</source>
        <translation>Membaca folder %1...</translation>
    </message>
    <message>
        <source>Rekap</source>
        <translation>Ringkasan</translation>
    </message>
    <message>
        <source>Laporan Pembayaran</source>
        <translation>Penyata Bayaran</translation>
    </message>
    <message>
        <source>Sekilas Setahun</source>
        <translation>Setahun Sepintas Lalu</translation>
    </message>
    <message>
        <source>Ekspor Grafik PNG</source>
        <translation>Eksport Carta PNG</translation>
    </message>
    <message>
        <source>Gambar PNG (*.png)</source>
        <translation>Gambar PNG (*.png)</translation>
    </message>
    <message>
        <source>Ekspor Grafik SVG</source>
        <translation>Eksport Carta SVG</translation>
    </message>
    <message>
        <source>Gambar SVG (*.svg)</source>
        <translation>Gambar SVG (*.svg)</translation>
    </message>
    <message>
        <source>Laporan pembayaran</source>
        <translation>Penyata bayaran</translation>
    </message>
    <message>
        <source>Satu baris untuk tiap pembayaran bertanggal tahun ini, dari semua file kalkulasi di folder, urut menurut tanggal.</source>
        <translation>Satu baris bagi setiap bayaran bertarikh tahun ini, daripada semua fail pengiraan dalam folder, mengikut tarikh.</translation>
    </message>
    <message>
        <source>Yang tidak dapat dibaca:</source>
        <translation>Yang tidak dapat dibaca:</translation>
    </message>
    <message>
        <source>Yang tidak dapat dibaca</source>
        <translation>Yang tidak dapat dibaca</translation>
    </message>
    <message>
        <source>Grafik sekilas setahun</source>
        <translation>Carta setahun sepintas lalu</translation>
    </message>
    <message>
        <source>Tiap bulan: besarnya zakat dan zakat dibayar, sisa pendapatan dan nisab 1 bulan. Angka yang sama ada di tabel di bawah grafik.</source>
        <translation>Setiap bulan: jumlah zakat dan zakat dibayar, baki pendapatan dan nisab 1 bulan. Angka yang sama ada dalam jadual di bawah carta.</translation>
    </message>
    <message>
        <source>Sekilas setahun</source>
        <translation>Setahun sepintas lalu</translation>
    </message>
    <message>
        <source>Angka grafik: satu baris untuk tiap bulan, dari file yang dihitung bulan itu.</source>
        <translation>Angka carta: satu baris bagi setiap bulan, daripada fail yang dikira bagi bulan itu.</translation>
    </message>
    <message>
        <source>Ekspor &amp;PNG...</source>
        <translation>Eksport &amp;PNG...</translation>
    </message>
    <message>
        <source>Laporan Pembayaran Zakat %1.csv</source>
        <translation>Penyata Bayaran Zakat %1.csv</translation>
    </message>
    <message>
        <source>Ekspor Laporan Pembayaran Zakat</source>
        <translation>Eksport Penyata Bayaran Zakat</translation>
    </message>
    <message>
        <source>Sekilas Zakat %1.png</source>
        <translation>Zakat Sepintas Lalu %1.png</translation>
    </message>
    <message>
        <source>Sekilas Zakat %1.svg</source>
        <translation>Zakat Sepintas Lalu %1.svg</translation>
    </message>
    <message>
        <source>Sekilas Zakat %1</source>
        <translation>Zakat Sepintas Lalu %1</translation>
    </message>
    <message>
        <source>Ekspor &amp;SVG...</source>
        <translation>Eksport &amp;SVG...</translation>
    </message>
</context>
</TS>
