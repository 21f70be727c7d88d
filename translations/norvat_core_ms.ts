<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="id">
<context>
    <name>AppError</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Limpahan titik apungan</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operasi titik apungan tidak sah</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Tidak dapat menulis ke %1</translation>
    </message>
    <message>
        <source>Unable to write to standard output</source>
        <translation>Tidak dapat menulis ke output standard</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; bukan nilai integer yang sah</translation>
    </message>
    <message>
        <source>File %1 tidak disimpan: isinya akan melebihi 16 MB, batas file yang dapat dibuka Norvat</source>
        <translation>Fail %1 tidak disimpan: kandungannya akan melebihi 16 MB, had fail yang dapat dibuka oleh Norvat</translation>
    </message>
</context>
<context>
    <name>ApplicationTitle</name>
    <message>
        <source>Norvat %1 - Kalkulator Zakat Gaji</source>
        <extracomment>%1 is the release: the major and minor version.</extracomment>
        <translation>Norvat %1 - Kalkulator Zakat Pendapatan</translation>
    </message>
</context>
<context>
    <name>CalculationField</name>
    <message>
        <source>Bulan</source>
        <translation>Bulan</translation>
    </message>
    <message>
        <source>Bulan di mana zakat akan dibayarkan</source>
        <translation>Bulan zakat akan dibayar</translation>
    </message>
    <message>
        <source>Tahun</source>
        <translation>Tahun</translation>
    </message>
    <message>
        <source>Tahun di mana zakat akan dibayarkan</source>
        <translation>Tahun zakat akan dibayar</translation>
    </message>
    <message>
        <source>Harga emas murni</source>
        <translation>Harga emas tulen</translation>
    </message>
    <message>
        <source>Harga emas murni di hari pembayaran zakat</source>
        <translation>Harga emas tulen pada hari pembayaran zakat</translation>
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
        <source>Pangan</source>
        <translation>Makanan</translation>
    </message>
    <message>
        <source>Pengeluaran untuk pangan di bulan pembayaran zakat</source>
        <translation>Perbelanjaan untuk makanan dalam bulan pembayaran zakat</translation>
    </message>
    <message>
        <source>Pakaian</source>
        <translation>Pakaian</translation>
    </message>
    <message>
        <source>Pengeluaran untuk pakaian di bulan pembayaran zakat</source>
        <translation>Perbelanjaan untuk pakaian dalam bulan pembayaran zakat</translation>
    </message>
    <message>
        <source>Tempat tinggal</source>
        <translation>Tempat tinggal</translation>
    </message>
    <message>
        <source>Pengeluaran untuk tempat tinggal di bulan pembayaran zakat</source>
        <translation>Perbelanjaan untuk tempat tinggal dalam bulan pembayaran zakat</translation>
    </message>
    <message>
        <source>Tunjangan</source>
        <translation>Tanggungan</translation>
    </message>
    <message>
        <source>Pengeluaran untuk tanggungan di bulan pembayaran zakat</source>
        <translation>Perbelanjaan untuk tanggungan dalam bulan pembayaran zakat</translation>
    </message>
    <message>
        <source>Pendidikan</source>
        <translation>Pendidikan</translation>
    </message>
    <message>
        <source>Pengeluaran untuk pendidikan di bulan pembayaran zakat</source>
        <translation>Perbelanjaan untuk pendidikan dalam bulan pembayaran zakat</translation>
    </message>
    <message>
        <source>Transportasi</source>
        <translation>Pengangkutan</translation>
    </message>
    <message>
        <source>Pengeluaran untuk transportasi di bulan pembayaran zakat</source>
        <translation>Perbelanjaan untuk pengangkutan dalam bulan pembayaran zakat</translation>
    </message>
    <message>
        <source>Pengobatan</source>
        <translation>Perubatan</translation>
    </message>
    <message>
        <source>Pengeluaran untuk pengobatan di bulan pembayaran zakat</source>
        <translation>Perbelanjaan untuk perubatan dalam bulan pembayaran zakat</translation>
    </message>
    <message>
        <source>Telepon</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Pengeluaran untuk telepon di bulan pembayaran zakat</source>
        <translation>Perbelanjaan untuk telefon dalam bulan pembayaran zakat</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>Pengeluaran untuk air di bulan pembayaran zakat</source>
        <translation>Perbelanjaan untuk air dalam bulan pembayaran zakat</translation>
    </message>
    <message>
        <source>Gas dan minyak tanah</source>
        <translation>Gas dan minyak tanah</translation>
    </message>
    <message>
        <source>Pengeluaran untuk gas dan minyak tanah di bulan pembayaran zakat</source>
        <translation>Perbelanjaan untuk gas dan minyak tanah dalam bulan pembayaran zakat</translation>
    </message>
    <message>
        <source>Listrik</source>
        <translation>Elektrik</translation>
    </message>
    <message>
        <source>Pengeluaran untuk listrik di bulan pembayaran zakat</source>
        <translation>Perbelanjaan untuk elektrik dalam bulan pembayaran zakat</translation>
    </message>
    <message>
        <source>Jasa komunitas</source>
        <translation>Khidmat komuniti</translation>
    </message>
    <message>
        <source>Pengeluaran untuk jasa komunitas di bulan pembayaran zakat</source>
        <translation>Perbelanjaan untuk khidmat komuniti dalam bulan pembayaran zakat</translation>
    </message>
    <message>
        <source>Lain-lain</source>
        <translation>Lain-lain</translation>
    </message>
    <message>
        <source>Pengeluaran lainnya di bulan pembayaran zakat</source>
        <translation>Perbelanjaan lain dalam bulan pembayaran zakat</translation>
    </message>
    <message>
        <source>Jumlah hutang</source>
        <translation>Jumlah hutang</translation>
    </message>
    <message>
        <source>Jumlah hutang yang harus dibayarkan di bulan pembayaran zakat</source>
        <translation>Jumlah hutang yang perlu dibayar dalam bulan pembayaran zakat</translation>
    </message>
    <message>
        <source>Gaji bersih</source>
        <translation>Gaji bersih</translation>
    </message>
    <message>
        <source>Jumlah gaji bersih di bulan pembayaran zakat</source>
        <translation>Jumlah gaji bersih dalam bulan pembayaran zakat</translation>
    </message>
    <message>
        <source>Pendapatan bersih lainnya</source>
        <translation>Pendapatan bersih lain</translation>
    </message>
    <message>
        <source>Jumlah pendapatan bersih lainnya di bulan pembayaran zakat</source>
        <translation>Jumlah pendapatan bersih lain dalam bulan pembayaran zakat</translation>
    </message>
    <message>
        <source>Persentase zakat</source>
        <translation>Kadar zakat</translation>
    </message>
    <message>
        <source>Persentase zakat untuk menentukan besarnya bagian zakat</source>
        <translation>Kadar zakat untuk menentukan jumlah zakat</translation>
    </message>
</context>
<context>
    <name>CalculatorEngine</name>
    <message>
        <source>Error</source>
        <extracomment>What the calculator&apos;s display reads after a division by zero and the like.</extracomment>
        <translation>Ralat</translation>
    </message>
</context>
<context>
    <name>HijriDate</name>
    <message>
        <source>%1 %2 %3 H</source>
        <extracomment>A Hijri date: %1 the day, %2 the month&apos;s name, %3 the year.</extracomment>
        <translation>%1 %2 %3 H</translation>
    </message>
    <message>
        <source>aritmetika</source>
        <translation>aritmetik</translation>
    </message>
    <message>
        <source>hisab kriteria MABIMS</source>
        <translation>hisab kriteria MABIMS</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Januari</source>
        <translation>Januari</translation>
    </message>
    <message>
        <source>Februari</source>
        <translation>Februari</translation>
    </message>
    <message>
        <source>Maret</source>
        <translation>Mac</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Mei</source>
        <translation>Mei</translation>
    </message>
    <message>
        <source>Juni</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Juli</source>
        <translation>Julai</translation>
    </message>
    <message>
        <source>Augustus</source>
        <translation>Ogos</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Oktober</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>Nopember</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Desember</source>
        <translation>Disember</translation>
    </message>
    <message>
        <source>Muharam</source>
        <translation>Muharam</translation>
    </message>
    <message>
        <source>Safar</source>
        <translation>Safar</translation>
    </message>
    <message>
        <source>Rabiulawal</source>
        <translation>Rabiulawal</translation>
    </message>
    <message>
        <source>Rabiulakhir</source>
        <translation>Rabiulakhir</translation>
    </message>
    <message>
        <source>Jumadilawal</source>
        <translation>Jamadilawal</translation>
    </message>
    <message>
        <source>Jumadilakhir</source>
        <translation>Jamadilakhir</translation>
    </message>
    <message>
        <source>Rajab</source>
        <translation>Rejab</translation>
    </message>
    <message>
        <source>Syakban</source>
        <translation>Syaaban</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>Ramadan</translation>
    </message>
    <message>
        <source>Syawal</source>
        <translation>Syawal</translation>
    </message>
    <message>
        <source>Zulkaidah</source>
        <translation>Zulkaedah</translation>
    </message>
    <message>
        <source>Zulhijah</source>
        <translation>Zulhijah</translation>
    </message>
</context>
<context>
    <name>OpenedCalculation</name>
    <message>
        <source>tidak ada</source>
        <translation>tidak wujud</translation>
    </message>
    <message>
        <source>tidak dapat dibaca</source>
        <translation>tidak dapat dibaca</translation>
    </message>
    <message>
        <source>bukan file kalkulasi</source>
        <translation>bukan fail pengiraan</translation>
    </message>
    <message>
        <source>Nilai yang perlu diperiksa</source>
        <translation>Nilai yang perlu disemak</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>keluaran tidak ditulis ke file kalkulasi Norvat: %1</source>
        <translation>output tidak ditulis ke fail pengiraan Norvat: %1</translation>
    </message>
</context>
<context>
    <name>Payment</name>
    <message>
        <source>Tanggal bayar harus berupa tanggal yang sah.</source>
        <translation>Tarikh bayaran mestilah tarikh yang sah.</translation>
    </message>
    <message>
        <source>Tanggal bayar tidak boleh sesudah hari ini.</source>
        <translation>Tarikh bayaran tidak boleh selepas hari ini.</translation>
    </message>
    <message>
        <source>Jumlah harus lebih besar dari nol.</source>
        <translation>Jumlah mestilah lebih daripada sifar.</translation>
    </message>
    <message>
        <source>Dibayar kepada tidak boleh berisi karakter kontrol.</source>
        <translation>Dibayar kepada tidak boleh mengandungi aksara kawalan.</translation>
    </message>
    <message>
        <source>Nomor bukti setor tidak boleh berisi karakter kontrol.</source>
        <translation>Nombor resit tidak boleh mengandungi aksara kawalan.</translation>
    </message>
    <message>
        <source>Tanggal bukti setor tidak boleh sesudah hari ini.</source>
        <translation>Tarikh resit tidak boleh selepas hari ini.</translation>
    </message>
    <message>
        <source>Catatan tidak boleh berisi karakter kontrol.</source>
        <translation>Catatan tidak boleh mengandungi aksara kawalan.</translation>
    </message>
</context>
<context>
    <name>PaymentSection</name>
    <message>
        <source>Pembayaran yang tidak terbaca</source>
        <translation>Bayaran yang tidak dapat dibaca</translation>
    </message>
</context>
<context>
    <name>RecapCommand</name>
    <message>
        <source>--year lebih dari sekali</source>
        <translation>--year lebih daripada sekali</translation>
    </message>
    <message>
        <source>--year tanpa tahun</source>
        <translation>--year tanpa tahun</translation>
    </message>
    <message>
        <source>tahun tidak sah: %1</source>
        <translation>tahun tidak sah: %1</translation>
    </message>
    <message>
        <source>--year TAHUN diperlukan</source>
        <translation>--year TAHUN diperlukan</translation>
    </message>
    <message>
        <source>FOLDER diperlukan</source>
        <translation>FOLDER diperlukan</translation>
    </message>
</context>
<context>
    <name>RecapCsv</name>
    <message>
        <source>Bulan</source>
        <translation>Bulan</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>Gaji bersih dan pendapatan bersih lainnya</source>
        <translation>Gaji bersih dan pendapatan bersih lain</translation>
    </message>
    <message>
        <source>Pengeluaran kebutuhan dasar</source>
        <translation>Perbelanjaan keperluan asas</translation>
    </message>
    <message>
        <source>Hutang</source>
        <translation>Hutang</translation>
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
        <source>Kewajiban zakat</source>
        <translation>Wajib zakat</translation>
    </message>
    <message>
        <source>Besarnya zakat</source>
        <translation>Jumlah zakat</translation>
    </message>
    <message>
        <source>Jumlah</source>
        <translation>Jumlah keseluruhan</translation>
    </message>
    <message>
        <source>Catatan</source>
        <translation>Catatan</translation>
    </message>
</context>
<context>
    <name>RecapLines</name>
    <message>
        <source>Bulan</source>
        <translation>Bulan</translation>
    </message>
    <message>
        <source>Kewajiban zakat</source>
        <translation>Wajib zakat</translation>
    </message>
    <message>
        <source>Sisa pendapatan bersih</source>
        <translation>Baki pendapatan bersih</translation>
    </message>
    <message>
        <source>Besarnya zakat</source>
        <translation>Jumlah zakat</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>Rekap Zakat Tahun %1</source>
        <translation>Ringkasan Zakat Tahun %1</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Folder: %1</translation>
    </message>
    <message>
        <source>(tidak ada file untuk tahun %1)</source>
        <translation>(tiada fail bagi tahun %1)</translation>
    </message>
    <message>
        <source>Jumlah zakat tahun %1: %2</source>
        <translation>Jumlah zakat tahun %1: %2</translation>
    </message>
    <message>
        <source>Bulan dengan file: %1 dari 12</source>
        <translation>Bulan dengan fail: %1 daripada 12</translation>
    </message>
    <message>
        <source>Bulan tanpa file: %1</source>
        <translation>Bulan tanpa fail: %1</translation>
    </message>
    <message>
        <source>Bulan dengan lebih dari satu file: %1</source>
        <translation>Bulan dengan lebih daripada satu fail: %1</translation>
    </message>
    <message>
        <source>%1 (nilai kalkulasi baru):</source>
        <extracomment>%1 is the title &quot;Kunci yang tidak terbaca&quot; (keys not read).</extracomment>
        <translation>%1 (nilai pengiraan baharu):</translation>
    </message>
    <message>
        <source>File yang tidak dapat dipakai:</source>
        <translation>Fail yang tidak dapat digunakan:</translation>
    </message>
    <message>
        <source>Catatan</source>
        <translation>Catatan</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>FILE.nvt diperlukan</source>
        <translation>FAIL.nvt diperlukan</translation>
    </message>
    <message>
        <source>laporan akan menimpa file kalkulasinya sendiri</source>
        <translation>laporan akan menulis ganti fail pengiraannya sendiri</translation>
    </message>
</context>
<context>
    <name>ReportLines</name>
    <message>
        <source>Kalkulator Zakat Gaji</source>
        <translation>Kalkulator Zakat Pendapatan</translation>
    </message>
    <message>
        <source>HASIL KALKULASI ZAKAT</source>
        <extracomment>Printed with a space between letters and two between words.</extracomment>
        <translation>HASIL PENGIRAAN ZAKAT</translation>
    </message>
    <message>
        <source>Bulan Pembayaran Zakat</source>
        <translation>Bulan Pembayaran Zakat</translation>
    </message>
    <message>
        <source>Bulan pembayaran zakat</source>
        <translation>Bulan pembayaran zakat</translation>
    </message>
    <message>
        <source>Nisab</source>
        <translation>Nisab</translation>
    </message>
    <message>
        <source>Harga emas murni (per gram)</source>
        <translation>Harga emas tulen (per gram)</translation>
    </message>
    <message>
        <source>Berat minimum emas murni (gram)</source>
        <translation>Berat minimum emas tulen (gram)</translation>
    </message>
    <message>
        <source>%1 gram</source>
        <translation>%1 gram</translation>
    </message>
    <message>
        <source>Nisab 1 tahun</source>
        <translation>Nisab 1 tahun</translation>
    </message>
    <message>
        <source>Nisab 1 bulan</source>
        <translation>Nisab 1 bulan</translation>
    </message>
    <message>
        <source>Pengeluaran Kebutuhan Dasar</source>
        <translation>Perbelanjaan Keperluan Asas</translation>
    </message>
    <message>
        <source>Pangan</source>
        <translation>Makanan</translation>
    </message>
    <message>
        <source>Pakaian</source>
        <translation>Pakaian</translation>
    </message>
    <message>
        <source>Tempat tinggal</source>
        <translation>Tempat tinggal</translation>
    </message>
    <message>
        <source>Tunjangan (isteri, anak, orang tua, dan sebagainya)</source>
        <translation>Tanggungan (isteri, anak, ibu bapa, dsb.)</translation>
    </message>
    <message>
        <source>Pendidikan</source>
        <translation>Pendidikan</translation>
    </message>
    <message>
        <source>Transportasi</source>
        <translation>Pengangkutan</translation>
    </message>
    <message>
        <source>Pengobatan</source>
        <translation>Perubatan</translation>
    </message>
    <message>
        <source>Telepon</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>Gas dan minyak tanah</source>
        <translation>Gas dan minyak tanah</translation>
    </message>
    <message>
        <source>Listrik</source>
        <translation>Elektrik</translation>
    </message>
    <message>
        <source>Jasa komunitas (sampah, keamanan, dan sebagainya)</source>
        <translation>Khidmat komuniti (sampah, keselamatan, dsb.)</translation>
    </message>
    <message>
        <source>Lain-lain</source>
        <translation>Lain-lain</translation>
    </message>
    <message>
        <source>JUMLAH PENGELUARAN</source>
        <translation>JUMLAH PERBELANJAAN</translation>
    </message>
    <message>
        <source>Hutang</source>
        <translation>Hutang</translation>
    </message>
    <message>
        <source>Jumlah hutang</source>
        <translation>Jumlah hutang</translation>
    </message>
    <message>
        <source>Gaji Bersih dan Pendapatan Bersih Lainnya</source>
        <translation>Gaji Bersih dan Pendapatan Bersih Lain</translation>
    </message>
    <message>
        <source>Gaji bersih</source>
        <translation>Gaji bersih</translation>
    </message>
    <message>
        <source>Pendapatan bersih lainnya</source>
        <translation>Pendapatan bersih lain</translation>
    </message>
    <message>
        <source>JUMLAH PENDAPATAN BERSIH</source>
        <translation>JUMLAH PENDAPATAN BERSIH</translation>
    </message>
    <message>
        <source>Persentase Zakat</source>
        <translation>Kadar Zakat</translation>
    </message>
    <message>
        <source>Persentase zakat</source>
        <translation>Kadar zakat</translation>
    </message>
    <message>
        <source>Kalkulasi Zakat</source>
        <translation>Pengiraan Zakat</translation>
    </message>
    <message>
        <source>Kewajiban zakat</source>
        <translation>Wajib zakat</translation>
    </message>
    <message>
        <source>Sisa pendapatan bersih</source>
        <translation>Baki pendapatan bersih</translation>
    </message>
    <message>
        <source>Besarnya zakat</source>
        <translation>Jumlah zakat</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>The zakat rate: %1 the number. Written as the result page shows a percentage.</extracomment>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>SavedCalculation</name>
    <message>
        <source>Unable to read %1: %2</source>
        <extracomment>%1 is the file, %2 why it could not be read.</extracomment>
        <translation>Tidak dapat membaca %1: %2</translation>
    </message>
    <message>
        <source>Gaji bersih tidak boleh kosong atau mempunyai nilai nol.</source>
        <translation>Gaji bersih tidak boleh kosong atau bernilai sifar.</translation>
    </message>
    <message>
        <source>Persentase zakat tidak boleh kosong atau mempunyai nilai nol.</source>
        <translation>Kadar zakat tidak boleh kosong atau bernilai sifar.</translation>
    </message>
    <message>
        <source>Terlalu besar untuk file kalkulasi</source>
        <translation>Terlalu besar untuk fail pengiraan</translation>
    </message>
    <message>
        <source>Gaji bersih dalam file tidak dapat dibaca.</source>
        <translation>Gaji bersih dalam fail tidak dapat dibaca.</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>pilihan tidak dikenal: %1</source>
        <translation>pilihan tidak dikenali: %1</translation>
    </message>
    <message>
        <source>terlalu banyak argumen: %1</source>
        <translation>terlalu banyak argumen: %1</translation>
    </message>
    <message>
        <source> (coba &apos;%1 --help&apos;)</source>
        <extracomment>After a wrong argument; %1 is the program&apos;s name.</extracomment>
        <translation> (cuba &apos;%1 --help&apos;)</translation>
    </message>
    <message>
        <source>pemakaian: norvat-report FILE.nvt [LAPORAN.txt]
           norvat-report --year TAHUN [--csv] FOLDER [KELUARAN]
           norvat-report --year TAHUN --payments [--csv] FOLDER [KELUARAN]

Menulis laporan zakat dari kalkulasi Norvat yang tersimpan, seperti yang
diekspor Norvat, ke keluaran standar atau ke LAPORAN.txt. Dengan --year,
menulis rekap tahunan file kalkulasi di FOLDER sebagai teks atau CSV, ke
keluaran standar atau ke KELUARAN; dengan --payments, laporan pembayaran zakat
yang bertanggal TAHUN dari semua file di FOLDER, per kelompok untuk SPT. File
keluaran ditulis seluruhnya atau tidak sama sekali, dan tidak pernah ke file
.nvt; &quot;-&quot; berarti keluaran standar. Kunci yang tidak ada di file diambil dari
kalkulasi baru (harga dan berat emas dari pilihan Norvat). Angka dan jumlah
uang mengikuti locale pengguna.

Pilihan:
  --year TAHUN  rekap tahunan untuk TAHUN
  --payments    laporan pembayaran zakat, bukan rekap (bersama --year)
  --csv         rekap atau laporan sebagai CSV (bersama --year)
  -h, --help    tampilkan bantuan ini lalu keluar
  --version     tampilkan versi lalu keluar
  --            argumen sesudahnya bukan pilihan

Status keluar:
  0  berhasil
  1  file atau folder tidak dapat dibaca atau ditulis, gaji bersih atau persentase
     zakat nol, &quot;Floating point overflow&quot;, atau ada file rekap yang tidak dapat
     dipakai (satu baris di keluaran galat untuk tiap file)
  2  argumen salah
</source>
        <extracomment>The help of norvat-report: keep the options&apos; names, the lines under 80 columns and the names in capitals the same as in the messages of wrong arguments.</extracomment>
        <translation>penggunaan: norvat-report FAIL.nvt [LAPORAN.txt]
            norvat-report --year TAHUN [--csv] FOLDER [OUTPUT]
            norvat-report --year TAHUN --payments [--csv] FOLDER [OUTPUT]

Menulis laporan zakat daripada pengiraan Norvat yang disimpan, seperti yang
dieksport oleh Norvat, ke output standard atau ke LAPORAN.txt. Dengan --year,
menulis ringkasan tahunan fail pengiraan dalam FOLDER sebagai teks atau CSV, ke
output standard atau ke OUTPUT; dengan --payments, penyata bayaran zakat yang
bertarikh dalam TAHUN daripada semua fail dalam FOLDER, dikumpulkan untuk
penyata cukai. Fail output ditulis semuanya atau tiada langsung, dan tidak
sekali-kali ke fail .nvt; &quot;-&quot; bermaksud output standard. Kunci yang tiada dalam
fail diambil daripada pengiraan baharu (harga dan berat emas daripada pilihan
Norvat). Nombor dan jumlah wang mengikut tetapan setempat pengguna.

Pilihan:
  --year TAHUN  ringkasan tahunan bagi TAHUN
  --payments    penyata bayaran, bukan ringkasan (bersama --year)
  --csv         ringkasan atau penyata sebagai CSV (bersama --year)
  -h, --help    papar bantuan ini lalu keluar
  --version     papar versi lalu keluar
  --            argumen selepasnya bukan pilihan

Status keluar:
  0  berjaya
  1  fail atau folder tidak dapat dibaca atau ditulis, gaji bersih atau kadar
     zakat sifar, &quot;Limpahan titik apungan&quot;, atau ada fail ringkasan yang tidak
     dapat digunakan (satu baris dalam output ralat bagi setiap fail)
  2  argumen salah
</translation>
    </message>
</context>
<context>
    <name>YearStatement</name>
    <message>
        <source>Zakat langsung ke badan zakat resmi (untuk SPT Tahunan)</source>
        <translation>Zakat terus kepada badan zakat rasmi (untuk penyata cukai tahunan)</translation>
    </message>
    <message>
        <source>Zakat melalui gaji (sudah termasuk bukti potong pemberi kerja)</source>
        <translation>Zakat melalui gaji (sudah dalam penyata potongan majikan)</translation>
    </message>
    <message>
        <source>Lain-lain (tidak dapat dikurangkan)</source>
        <translation>Lain-lain (tidak boleh ditolak)</translation>
    </message>
    <message>
        <source>tanpa bukti setor</source>
        <translation>tiada resit</translation>
    </message>
    <message>
        <source>Melalui gaji</source>
        <translation>Melalui gaji</translation>
    </message>
    <message>
        <source>Langsung</source>
        <translation>Terus</translation>
    </message>
    <message>
        <source>dihitung sekali; juga di: %1</source>
        <extracomment>%1 names the other files of the month that hold the same payment (a saved copy).</extracomment>
        <translation>dikira sekali; juga dalam: %1</translation>
    </message>
    <message>
        <source>Tanggal</source>
        <translation>Tarikh</translation>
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
        <source>Nomor bukti setor</source>
        <translation>Nombor resit</translation>
    </message>
    <message>
        <source>Jumlah</source>
        <translation>Jumlah</translation>
    </message>
    <message>
        <source>Kelompok</source>
        <translation>Kumpulan</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>Catatan</source>
        <translation>Catatan</translation>
    </message>
    <message>
        <source>Laporan ini adalah ringkasan catatan Anda sendiri, bukan nasihat pajak.</source>
        <translation>Penyata ini ialah ringkasan rekod anda sendiri, bukan nasihat cukai.</translation>
    </message>
    <message>
        <source>Laporan Pembayaran Zakat Tahun %1</source>
        <translation>Penyata Bayaran Zakat Tahun %1</translation>
    </message>
    <message>
        <source>(tidak ada pembayaran bertanggal tahun %1)</source>
        <translation>(tiada bayaran bertarikh tahun %1)</translation>
    </message>
    <message>
        <source>Jumlah per kelompok:</source>
        <translation>Jumlah mengikut kumpulan:</translation>
    </message>
    <message>
        <source>Pembayaran tanpa bukti setor: %1</source>
        <extracomment>%1 is how many payments of the year have no receipt number.</extracomment>
        <translation>Bayaran tanpa nombor resit: %1</translation>
    </message>
</context>
<context>
    <name>YearlyRecap</name>
    <message>
        <source>Folder tidak dapat dibaca: %1</source>
        <translation>Folder tidak dapat dibaca: %1</translation>
    </message>
    <message>
        <source>Kunci yang tidak terbaca</source>
        <translation>Nilai yang tidak dapat dibaca</translation>
    </message>
    <message>
        <source>Sebuah folder, bukan file</source>
        <translation>Sebuah folder, bukan fail</translation>
    </message>
    <message>
        <source>Bukan file biasa</source>
        <translation>Bukan fail biasa</translation>
    </message>
    <message>
        <source>Tidak dapat dibaca</source>
        <translation>Tidak dapat dibaca</translation>
    </message>
    <message>
        <source>Tidak ada tahun yang terbaca</source>
        <translation>Tiada tahun yang dapat dibaca</translation>
    </message>
    <message>
        <source>Dihitung: file terbaru bulan ini</source>
        <translation>Dikira: fail terbaharu bulan ini</translation>
    </message>
    <message>
        <source>Duplikat, tidak dihitung; yang dihitung: %1</source>
        <extracomment>%1 is the name of the newest file of the same month, the one the total counts.</extracomment>
        <translation>Pendua, tidak dikira; yang dikira: %1</translation>
    </message>
    <message>
        <source>Bulan tidak dikenali</source>
        <translation>Bulan tidak dikenali</translation>
    </message>
    <message>
        <source>Bukan file kalkulasi</source>
        <translation>Bukan fail pengiraan</translation>
    </message>
</context>
<context>
    <name>ZakatResult</name>
    <message>
        <source>Tidak diketahui</source>
        <translation>Tidak diketahui</translation>
    </message>
    <message>
        <source>Ya</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>Tidak</source>
        <translation>Tidak</translation>
    </message>
</context>
</TS>
