<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="id">
<context>
    <name>CommandLine</name>
    <message>
        <source>pemakaian: norvat [FILE.nvt]

Kalkulator zakat gaji bulanan. FILE.nvt, bila diberikan, dibuka setelah
jendela tampil.

Pilihan:
  -h, --help    tampilkan bantuan ini lalu keluar
  --version     tampilkan versi lalu keluar
</source>
        <extracomment>The help of norvat: keep the options&apos; names and the lines under 80 columns.</extracomment>
        <translation>penggunaan: norvat [FAIL.nvt]

Kalkulator zakat gaji bulanan. FAIL.nvt, jika diberikan, dibuka selepas
tetingkap dipaparkan.

Pilihan:
  -h, --help    papar bantuan ini lalu keluar
  --version     papar versi lalu keluar
</translation>
    </message>
</context>
<context>
    <name>DateHeader</name>
    <message>
        <source>Senin</source>
        <translation>Isnin</translation>
    </message>
    <message>
        <source>Selasa</source>
        <translation>Selasa</translation>
    </message>
    <message>
        <source>Rabu</source>
        <translation>Rabu</translation>
    </message>
    <message>
        <source>Kamis</source>
        <translation>Khamis</translation>
    </message>
    <message>
        <source>Jumat</source>
        <translation>Jumaat</translation>
    </message>
    <message>
        <source>Sabtu</source>
        <translation>Sabtu</translation>
    </message>
    <message>
        <source>Minggu</source>
        <translation>Ahad</translation>
    </message>
</context>
<context>
    <name>PrintTextLines</name>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Pencetak yang dipilih tidak sah</translation>
    </message>
    <message>
        <source>Pencetak</source>
        <translation>Pencetak</translation>
    </message>
</context>
<context>
    <name>norvat::TfrmUtama</name>
    <message>
        <source>Halaman masukan</source>
        <translation>Halaman input</translation>
    </message>
    <message>
        <source>Halaman hasil</source>
        <translation>Halaman keputusan</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fail</translation>
    </message>
    <message>
        <source>Kalkulasi Zakat Baru</source>
        <translation>Pengiraan Zakat Baharu</translation>
    </message>
    <message>
        <source>Buka</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>Simpan</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Simpan Sebagai...</source>
        <translation>Simpan Sebagai...</translation>
    </message>
    <message>
        <source>Ekspor Kalkulasi Zakat</source>
        <translation>Eksport Pengiraan Zakat</translation>
    </message>
    <message>
        <source>Cetak</source>
        <translation>Cetak</translation>
    </message>
    <message>
        <source>Keluar</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Batal Lakukan</source>
        <translation>Buat Asal</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Potong</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Tampal</translation>
    </message>
    <message>
        <source>Hapus Semua</source>
        <translation>Padam Semua</translation>
    </message>
    <message>
        <source>Kembali</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Hitung Zakat</source>
        <translation>Kira Zakat</translation>
    </message>
    <message>
        <source>&amp;Peralatan</source>
        <translation>&amp;Alatan</translation>
    </message>
    <message>
        <source>Kalkulator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Kalender</source>
        <translation>Kalendar</translation>
    </message>
    <message>
        <source>Pilihan...</source>
        <translation>Pilihan...</translation>
    </message>
    <message>
        <source>&amp;Rekap Tahunan...</source>
        <translation>&amp;Ringkasan Tahunan...</translation>
    </message>
    <message>
        <source>&amp;Bantuan</source>
        <translation>&amp;Bantuan</translation>
    </message>
    <message>
        <source>Bantuan Norvat</source>
        <translation>Bantuan Norvat</translation>
    </message>
    <message>
        <source>Homepage Norvat</source>
        <translation>Laman Utama Norvat</translation>
    </message>
    <message>
        <source>Tentang...</source>
        <translation>Perihal...</translation>
    </message>
    <message>
        <source>More Buttons</source>
        <translation>Butang lain</translation>
    </message>
    <message>
        <source>Toolbar standar</source>
        <translation>Bar alat standard</translation>
    </message>
    <message>
        <source>Cetak Kalkulasi Zakat</source>
        <translation>Cetak Pengiraan Zakat</translation>
    </message>
    <message>
        <source>Toolbar navigasi</source>
        <translation>Bar alat navigasi</translation>
    </message>
    <message>
        <source>File Norvat</source>
        <translation>Fail Norvat</translation>
    </message>
    <message>
        <source>Semua file</source>
        <translation>Semua fail</translation>
    </message>
    <message>
        <source>Persentase zakat</source>
        <translation>Kadar zakat</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Sahkan</translation>
    </message>
    <message>
        <source>Informasi yang anda berikan telah berubah, apakah anda ingin simpan?</source>
        <translation>Maklumat yang anda berikan telah berubah. Adakah anda ingin menyimpannya?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Amaran</translation>
    </message>
    <message>
        <source>Apakah anda yakin untuk menghapus seluruh data?</source>
        <translation>Adakah anda pasti mahu memadam semua data?</translation>
    </message>
    <message>
        <source>Beberapa nilai dalam file &quot;%1&quot; tidak dapat dibaca. Isian berikut tetap berisi nilai sebelumnya:
%2</source>
        <translation>Beberapa nilai dalam fail &quot;%1&quot; tidak dapat dibaca. Medan berikut kekal dengan nilai sebelumnya:
%2</translation>
    </message>
    <message>
        <source>Simpan Sebagai</source>
        <translation>Simpan Sebagai</translation>
    </message>
    <message>
        <source>Bulan Pembayaran Zakat</source>
        <translation>Bulan Pembayaran Zakat</translation>
    </message>
    <message>
        <source>Nisab</source>
        <translation>Nisab</translation>
    </message>
    <message>
        <source>Pengeluaran Kebutuhan Dasar</source>
        <translation>Perbelanjaan Keperluan Asas (Had Kifayah)</translation>
    </message>
    <message>
        <source>Hutang</source>
        <translation>Hutang</translation>
    </message>
    <message>
        <source>Gaji Bersih dan Pendapatan Bersih Lainnya</source>
        <translation>Gaji Bersih dan Pendapatan Bersih Lain</translation>
    </message>
    <message>
        <source>Persentase Zakat</source>
        <translation>Kadar Zakat</translation>
    </message>
    <message>
        <source>per gram</source>
        <translation>per gram</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>gram</translation>
    </message>
    <message>
        <source>Nisab untuk 1 tahun</source>
        <translation>Nisab untuk 1 tahun</translation>
    </message>
    <message>
        <source>Nisab untuk 1 bulan</source>
        <translation>Nisab untuk 1 bulan</translation>
    </message>
    <message>
        <source>Jumlah pengeluaran</source>
        <translation>Jumlah perbelanjaan</translation>
    </message>
    <message>
        <source>Jumlah pendapatan bersih</source>
        <translation>Jumlah pendapatan bersih</translation>
    </message>
    <message>
        <source>&lt;- Gaji bersih tidak boleh kosong atau mempunyai nilai nol.</source>
        <translation>&lt;- Gaji bersih tidak boleh kosong atau bernilai sifar.</translation>
    </message>
    <message>
        <source>&lt;- Persentase zakat tidak boleh kosong atau mempunyai nilai nol.</source>
        <translation>&lt;- Kadar zakat tidak boleh kosong atau bernilai sifar.</translation>
    </message>
    <message>
        <source>Ekspor Hasil Kalkulasi Zakat</source>
        <translation>Eksport Hasil Pengiraan Zakat</translation>
    </message>
    <message>
        <source>File Text</source>
        <translation>Fail teks</translation>
    </message>
    <message>
        <source>Semua File</source>
        <translation>Semua Fail</translation>
    </message>
    <message>
        <source>Kalkulasi Zakat</source>
        <translation>Pengiraan Zakat</translation>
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
        <source>Gaji bersih dan pendapatan bersih lainnya</source>
        <translation>Gaji bersih dan pendapatan bersih lain</translation>
    </message>
    <message>
        <source>Kurangi pengeluaran kebutuhan dasar</source>
        <translation>Tolak perbelanjaan keperluan asas</translation>
    </message>
    <message>
        <source>Kurangi hutang</source>
        <translation>Tolak hutang</translation>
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
        <source>Kalkulasi Zakat &amp;Baru</source>
        <translation>Pengiraan &amp;Baharu</translation>
    </message>
    <message>
        <source>Kewajiban zakat: %1. Besarnya zakat: %2.</source>
        <translation>Wajib zakat: %1. Jumlah zakat: %2.</translation>
    </message>
    <message>
        <source>Buka</source>
        <comment>the title of the open dialog</comment>
        <translation>Buka</translation>
    </message>
    <message>
        <source>Nilai berikut dalam file &quot;%1&quot; ditulis dengan pemisah desimal yang lain dan dibaca sebagai pecahan; periksalah apakah maksudnya ribuan:
%2</source>
        <extracomment>%1 is the file. The values were read with the other decimal separator.</extracomment>
        <translation>Nilai berikut dalam fail &quot;%1&quot; ditulis dengan pemisah perpuluhan yang lain dan dibaca sebagai pecahan; semak sama ada ribuan yang dimaksudkan:
%2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; tidak dapat dibuka: %2.</source>
        <extracomment>%1 is the file, %2 why: it is missing, cannot be read or is no calculation file.</extracomment>
        <translation>Fail &quot;%1&quot; tidak dapat dibuka: %2.</translation>
    </message>
    <message>
        <source>Hapus file ini dari daftar file terakhir?</source>
        <translation>Buang fail ini daripada senarai fail terkini?</translation>
    </message>
    <message>
        <source>Hitung Zakat belum dapat dipilih: gaji bersih dan persentase zakat harus lebih dari nol.</source>
        <translation>Kira Zakat belum boleh dipilih: gaji bersih dan kadar zakat mesti lebih daripada sifar.</translation>
    </message>
    <message>
        <source>Laporan tidak diekspor: &quot;%1&quot; adalah file kalkulasi dan akan tertimpa. Pilih nama file lain.</source>
        <translation>Laporan tidak dieksport: &quot;%1&quot; ialah fail pengiraan dan akan ditindih. Pilih nama fail lain.</translation>
    </message>
    <message>
        <source>Pembayaran &amp;Zakat...</source>
        <translation>Pembayaran &amp;Zakat...</translation>
    </message>
    <message>
        <source>Pembayaran berikut dalam file &quot;%1&quot; tidak dapat dibaca. Baris-barisnya tetap disimpan seperti adanya saat kalkulasi disimpan:%2</source>
        <extracomment>%1 is the file; %2 lists the payments by their number and the keys at fault.</extracomment>
        <translation>Pembayaran berikut dalam fail &quot;%1&quot; tidak dapat dibaca. Baris-barisnya disimpan semula seperti asalnya apabila pengiraan disimpan:%2</translation>
    </message>
    <message>
        <source>Zakat dibayar</source>
        <translation>Zakat dibayar</translation>
    </message>
    <message>
        <source>Sisa kewajiban</source>
        <translation>Baki kewajipan</translation>
    </message>
    <message>
        <source>Kelebihan bayar</source>
        <translation>Lebihan bayaran</translation>
    </message>
    <message>
        <source>Zakat dibayar: %1. %2: %3.</source>
        <extracomment>%1 the zakat paid, %2 &quot;Sisa kewajiban&quot; or &quot;Kelebihan bayar&quot;, %3 its amount.</extracomment>
        <translation>Zakat dibayar: %1. %2: %3.</translation>
    </message>
</context>
</TS>
