-- For the badge image's failure only, on a walk database (never on a real one), the program closed:
--   isql-fb -u SYSDBA -p SENHA build/remvo7400demo.fdb -i scripts/walk-labels-refuse-badge-image.sql
-- From then on IMG refuses every insert and update, so that "Gravar a Imagem Selecionada" fails inside its
-- write, is rolled back and shows the error window. To store images again:
--   drop trigger walk_img_refused; drop exception walk_img_refused; commit;
create exception walk_img_refused 'Gravacao da imagem recusada neste banco de percurso';
commit;
set term ^ ;
create trigger walk_img_refused for img active before insert or update position 0 as
begin
  exception walk_img_refused;
end^
set term ; ^
commit;
